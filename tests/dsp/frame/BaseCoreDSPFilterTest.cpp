/*
 * A probe filter that logs its calls and records its input shows when the base class initializes,
 * sets parameters, processes or skips a block. Most cases go through a driver that supplies blocks
 * and parameter changes, while others call the filter directly to pass arguments that the driver
 * would not. The log is taken before the step under test, so that it holds only the calls of that
 * step. Legacy preset tables are checked at the end.
 */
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
using testing::IsEmpty;

TEST(BaseCoreDSPFilter, InitializeSetsTheDefaultsOnlyWhenAsked)
{
    CProbeFilter filter;
    CFilterDriver(filter).SetParam(CProbeFilter::Gain, 0.5);
    filter.TakeLog();

    filter.Initialize(48000, {});
    EXPECT_THAT(filter.TakeLog(), ElementsAre("OnInitialize", "OnReset"));
    EXPECT_EQ(filter.GetParam(CProbeFilter::Gain), 0.5);
    EXPECT_EQ(filter.GetSampleRate(), 48000);

    filter.Initialize(48000, {.resetToDefaults = true});
    EXPECT_THAT(filter.TakeLog(), ElementsAre("OnInitialize", "SetParams", "OnReset"));
    EXPECT_EQ(filter.GetParam(CProbeFilter::Gain), 1);
}

TEST(BaseCoreDSPFilter, ParametersWithoutAChangeFlagAreIgnored)
{
    CProbeFilter filter;
    CFilterProperties properties;
    // The lists get the right sizes but no flag is set, so the values in them must not reach the
    // filter.
    properties.SetCounts(filter);

    filter.SetProperties(properties);

    EXPECT_THAT(filter.log, IsEmpty());
}

TEST(BaseCoreDSPFilter, AConfigurationThatDoesNotExistGivesTheDefault)
{
    CProbeFilter filter;
    const CIOConfiguration alternatives[] = {{1, 2}, {2, 1}};
    filter.processInfo = CProcessInfo(alternatives, 0);

    // Indexes 2, -1 and -5 give 2 inputs and 2 outputs, which is neither of the alternatives.
    // Index 0 is a real configuration and not the fallback.
    const std::pair<int, ChannelCounts> cases[] = {{0, {1, 2}}, {1, {2, 1}}, {2, {2, 2}}, {-1, {2, 2}}, {-5, {2, 2}}};
    for (const auto& [index, expected] : cases)
    {
        filter.Initialize(44100, {.ioConfigurationIndex = index});
        EXPECT_EQ(CountChannels(filter.GetIOConfiguration()), expected) << index;
    }
}

TEST(BaseCoreDSPFilter, RunsOnSilenceThroughItsTailAndThenIdlesUntilTheSignalReturns)
{
    for (const int outputs : {0, 1})
    {
        CProbeFilter filter({.outputs = outputs, .tail = 250});
        CFilterDriver driver(filter);
        // The second round proves that a new signal wakes the idle filter and gives it its full
        // tail again.
        for (int round = 0; round < 2; ++round)
        {
            driver.Process({Signal(10, 1)});
            // Drops the ten samples of signal, so that only what arrives during the silence is
            // counted.
            filter.received[0].clear();
            std::vector<bool> answers;
            for (int block = 0; block < 4; ++block)
            {
                // Filling the buffer with 9 shows that the output is overwritten with zeros, also
                // in the block that is skipped.
                CAudioBuffer buffer(outputs, 100, 9);
                filter.TakeLog();
                answers.push_back(driver.ProcessSilence(100, &buffer));
                EXPECT_THAT(buffer.GetInterleaved(), Each(0));
            }

            // A tail of 250 samples reaches into the third block of 100, which is still processed
            // whole. The filter therefore receives 300 zeros, and the fourth block is skipped and
            // answers false.
            EXPECT_THAT(answers, ElementsAre(true, true, true, false));
            EXPECT_EQ(filter.received[0], Signal(300, 0));
            EXPECT_THAT(filter.log, ElementsAre("Skip 100"));
        }
    }
}

TEST(BaseCoreDSPFilter, NeverIdlesIfAlwaysActive)
{
    CProbeFilter filter({.outputs = 0, .alwaysActive = true});
    CFilterDriver driver(filter);
    filter.TakeLog();

    EXPECT_TRUE(driver.ProcessSilence(100));
    EXPECT_THAT(filter.log, ElementsAre("ProcessBlock 100", "PostProcess"));
}

TEST(BaseCoreDSPFilter, FollowsItsParametersWhileIdle)
{
    CProbeFilter filter;
    CFilterDriver driver(filter);
    filter.TakeLog();

    driver.RampParam(CProbeFilter::Gain, 2);
    EXPECT_FALSE(driver.ProcessSilence(100));

    // The block is skipped before the parameters are set, yet the ramp's end value arrives, so the
    // filter wakes up with the current gain.
    EXPECT_THAT(filter.log, ElementsAre("Skip 100", "SetParams"));
    EXPECT_EQ(filter.GetParam(CProbeFilter::Gain), 2);
}

TEST(BaseCoreDSPFilter, DoesNotProcessABlockThatLacksAList)
{
    CProbeFilter filter({.tail = 100});
    CAudioBuffer buffer(1, 8);

    filter.Process({&buffer.GetStreams(), nullptr, 8});
    filter.Process({nullptr, &buffer.GetStreams(), 8});
    EXPECT_FALSE(filter.ProcessSilence({nullptr, nullptr, 8}));

    // A missing input or output list suppresses the processing but not PostProcess. The silent
    // block without any lists adds nothing to the log.
    EXPECT_THAT(filter.log, ElementsAre("PostProcess", "PostProcess"));
}

TEST(LegacyPresets, AreCopiedWithTheirKindsAndTheirNullTexts)
{
    const double values[] = {0.5, 2};
    const LegacyPresetDefinition table[] = {{ELegacyPresetKind::Values, "Soft", "Quiet", values},
                                            {ELegacyPresetKind::Random, "Dice", nullptr, values},
                                            {ELegacyPresetKind::Values, nullptr, nullptr, {}}};

    // The source is a temporary that ends with this statement, so the checks below read the copy
    // alone.
    const CLegacyPresets presets(static_cast<const ILegacyPresets&>(CLegacyPresets(3, table)));

    ASSERT_EQ(presets.GetCount(), 3);
    // The Random preset also carries values but is not counted here.
    EXPECT_EQ(presets.GetValuePresetCount(), 2);
    EXPECT_STREQ(presets.GetPreset(0).GetText(), "Quiet");
    EXPECT_STREQ(presets.GetPreset(1).GetName(), "Dice");
    EXPECT_THAT(ValuesOf(presets.GetPreset(1).GetValues()), ElementsAre(0.5, 2));
    // A null name stays null and does not become an empty string, so callers have to check for it.
    EXPECT_EQ(presets.GetPreset(2).GetName(), nullptr);
    EXPECT_EQ(CLegacyPresets(3, nullptr).GetCount(), 0);
}
} // namespace
} // namespace Nuvrel::Audio::DSP
