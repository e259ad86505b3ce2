/*
 * Checks a chain that runs sub-filters one after another and looks like a single filter from
 * outside. Sub-filters are added first, and the mapping calls that follow apply to the one added
 * last, so the order of the calls decides what is exposed. Parameters that are mapped appear in
 * the chain's own list, while others can be fixed at a value. The remaining tests follow the
 * signal through listeners, spare channels, silence and clones.
 */
#include "dsp/aggregate/FilterChain.h"

#include "support/dsp/FilterDriver.h"
#include "support/dsp/ProbeFilter.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::DSP
{
namespace
{

using namespace Testing;
using testing::Each;
using testing::ElementsAre;

TEST(FilterChain, ExposesWhatWasMappedAndFixesTheRest)
{
    CProbeFilter first;
    CProbeFilter second({.inputs = 2, .tail = 5, .latency = 3});
    const DataModel::Objects::CParamInfo level(DataModel::Objects::EParamType::Real, 0, 1, 1, "Level");
    CFilterChain chain(1);
    // A bypass parameter belongs to the sub-filter added last, so there is nothing to attach it to
    // yet. Further down, a second one for the same sub-filter is refused in the same way.
    EXPECT_EQ(chain.AddBypassParam("Too early", true), NoParam);
    chain.AddFilter(first);
    chain.MapInputParams("A ", "!");
    chain.AddFilter(second);
    chain.MapInputParam(CProbeFilter::Gain, &level);
    chain.SetParamValue(CProbeFilter::Mode, 2);
    // Index 3 follows from the mapping so far: two parameters of the first probe, then Level. The
    // fixed mode takes up no index.
    EXPECT_EQ(chain.AddBypassParam("Second", true), 3);
    EXPECT_EQ(chain.AddBypassParam("Again", true), NoParam);

    EXPECT_THAT(NamesOf(chain.GetInputParamsInfo()), ElementsAre("A Gain!", "A Mode!", "Level", "Second"));
    EXPECT_EQ(CountChannels(chain.GetProcessInfo()), (ChannelCounts{2, 1}));
    EXPECT_EQ(chain.GetTailLength(), 5);
    EXPECT_EQ(chain.GetLatency(), 3);

    CFilterDriver driver(chain);
    driver.SetParam(2, 0.25);
    EXPECT_EQ(second.GetParam(CProbeFilter::Gain), 0.25);
    EXPECT_EQ(second.GetParam(CProbeFilter::Mode), 2);

    // Only the sub-filter whose parameter moves hears of it.
    driver.Process({Signal(4), Signal(4)});
    // Empties the log of what was set up so far, so that a SetParams found later could only come
    // from the ramp.
    second.TakeLog();
    driver.RampParam(0, 2);
    driver.Process({Signal(4), Signal(4)});
    EXPECT_THAT(first.ramps, ElementsAre(ElementsAre(0.25, 0)));
    EXPECT_THAT(second.ramps, ElementsAre());
    EXPECT_THAT(second.TakeLog(), testing::Not(testing::Contains("SetParams")));
}

TEST(FilterChain, ListenersSeeTheSignalSoFarAndSpareChannelsPassThrough)
{
    CProbeFilter listener({.outputs = 0});
    CProbeFilter mono;
    CProbeFilter stereo({.inputs = 2, .outputs = 2});
    CFilterChain chain(3);
    chain.AddFilter(listener);
    chain.AddFilter(mono);
    chain.SetParamValue(CProbeFilter::Gain, 2);
    chain.AddFilter(stereo);
    chain.SetParamValue(CProbeFilter::Gain, 0.25);
    chain.Initialize(44100, {});
    chain.SetProperties(CFilterProperties());

    CAudioBuffer inputs(2, 4, 1);
    CAudioBuffer outputs(2, 4, 9);
    chain.Process({&inputs.GetStreams(), &outputs.GetStreams(), 4});
    EXPECT_THAT(listener.received[0], Each(1));
    EXPECT_THAT(outputs.GetChannel(0), Each(0.5));
    // The mono probe doubles channel 0 alone, so channel 1 reaches the stereo probe still as 1.
    // There the gain of 0.25 makes 0.5 out of 2 and 0.25 out of 1.
    EXPECT_THAT(outputs.GetChannel(1), Each(0.25));
}

TEST(FilterChain, OnlyRingingOutputsEndTheSilence)
{
    CProbeFilter listener({.outputs = 0, .tail = 100});
    CProbeFilter ringing({.tail = 4, .latency = 4});
    CProbeFilter last;
    CFilterChain chain(3);
    for (CProbeFilter* filter : {&listener, &ringing, &last})
        chain.AddFilter(*filter);
    chain.Initialize(44100, {.resetToDefaults = true});

    CAudioBuffer buffer(1, 4, 1);
    chain.Process({&buffer.GetStreams(), &buffer.GetStreams(), 4});
    CAudioBuffer stale(1, 4, 9);
    EXPECT_TRUE(chain.ProcessSilence({nullptr, &stale.GetStreams(), 4}));
    // The latency of four frames moves the ones of the first block into the silent block, so the
    // last filter has to process real samples here.
    EXPECT_THAT(last.received[0], ElementsAre(0, 0, 0, 0, 1, 1, 1, 1));

    CAudioBuffer later(1, 4, 9);
    EXPECT_TRUE(chain.ProcessSilence({nullptr, &later.GetStreams(), 4}));
    // The listener's tail of 100 must not count as sound. Otherwise the ringing filter would have
    // read the nines in stale and, four frames late, put them out in this block.
    EXPECT_THAT(later.GetChannel(0), Each(0));
}

TEST(FilterChain, ACloneGathersAndBypassesItsOwnSubFilters)
{
    auto chain = std::make_unique<CFilterChain>(1);
    const DataModel::Objects::CCurveInfo renamed("Outline", "");
    chain->AddFilter(std::make_unique<CProbeFilter>());
    chain->SetParamValue(CProbeFilter::Gain, 2);
    const int power = chain->AddBypassParam("Power", true);
    chain->MapOutputParams();
    chain->MapPrivateOutputParams();
    chain->MapOutputStrings();
    chain->MapOutputCurve(0, &renamed);
    chain->MapOutputSurfaces(nullptr, " 1");
    chain->MapOutputCustomProperties();
    chain->Initialize(44100, {});
    CFilterProperties properties;
    properties.SetDefaults(*chain);
    chain->SetProperties(properties);

    const std::unique_ptr<IFilter> clone = chain->Clone();
    // From here on the clone has to live on its own sub-filters, as the original and the probe it
    // owned are gone.
    chain.reset();
    CAudioBuffer buffer(1, 4, 0.25);
    const FilterBlock block{&buffer.GetStreams(), &buffer.GetStreams(), 4};
    clone->Process(block);
    clone->ComputeOutputs();
    clone->UpdateOutputData();
    EXPECT_THAT(buffer.GetChannel(0), Each(0.5));
    EXPECT_THAT(ValuesOf(clone->GetOutputParamsValues()), ElementsAre(0.25));
    EXPECT_THAT(ValuesOf(clone->GetPrivateOutputParamsValues()), ElementsAre(4));
    EXPECT_STREQ(clone->GetOutputStringsValues().GetValue(0), "none");
    EXPECT_THAT(NamesOf(clone->GetOutputCurvesInfo()), ElementsAre("Outline"));
    EXPECT_THAT(NamesOf(clone->GetOutputSurfacesInfo()), ElementsAre("Field Echo 1"));
    EXPECT_EQ(clone->GetOutputCurvesValues().GetValue(0).GetValue(0), 0.25);

    EXPECT_TRUE(IsAnyFlagSet(clone->GetOutputCurvesChanges()));
    ClearAllFlags(clone->GetOutputCurvesChanges());
    // No samples came in since the last update, so the curve may not be flagged as changed again.
    clone->UpdateOutputData();
    EXPECT_FALSE(IsAnyFlagSet(clone->GetOutputCurvesChanges()));

    // Values below one half switch the sub-filter off. The buffer still holds 0.5 from the first
    // run, and a gain at work would make it 1.
    properties.GetParamsValues().SetValue(power, 0.49);
    clone->SetProperties(properties);
    clone->Process(block);
    EXPECT_THAT(buffer.GetChannel(0), Each(0.5));
}

} // namespace
} // namespace Nuvrel::Audio::DSP
