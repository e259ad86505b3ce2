/*
 * Checks an adapter that builds a stereo filter from two copies of a mono one. Both sides get the
 * same parameters but their own channel, and their outputs are joined in one list per kind, left
 * before right. Descriptors, values and change flags have to keep that same order, since a reader
 * matches them by index. Tail and latency are taken from the longer side.
 */
#include "dsp/adapters/StereoFromMonoFilter.h"
#include "dsp/frame/FilterKinds.h"
#include "support/dsp/FilterDriver.h"
#include "support/dsp/ProbeFilter.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::DSP
{
namespace
{
using namespace Testing;
using DataModel::StringValue;
using testing::ElementsAre;

TEST(MonoToStereoInfo, DoublesTheRangeAndKeepsTheRest)
{
    using DataModel::Objects::CStringInfo;
    using CDoubled = TMonoToStereoInfo<StringValue>;
    const auto mono = MakeInfoList<StringValue>({CStringInfo("A"), CStringInfo("B", "", "text"), CStringInfo("C")});

    EXPECT_THAT(NamesOf(CDoubled(mono)), ElementsAre("A (L)", "B (L)", "C (L)", "A (R)", "B (R)", "C (R)"));
    // The two numbers are the first and the last index to double, so 1, 1 doubles B in place,
    // while 2, 1 is an empty range that changes nothing.
    EXPECT_THAT(NamesOf(CDoubled(mono, 1, 1)), ElementsAre("A", "B (L)", "B (R)", "C"));
    EXPECT_THAT(NamesOf(CDoubled(mono, 2, 1)), ElementsAre("A", "B", "C"));
    EXPECT_EQ(CDoubled(TInfoList<StringValue>()).GetCount(), 0);
    // With three names per side, index 4 is the right copy of B, which must keep B's default.
    EXPECT_STREQ(CDoubled(mono)[4].GetDefault(), "text");
}

class StereoFromMonoFilter : public testing::Test
{
protected:
    TStereoFromMonoFilter<CProbeFilter> filter;
    CFilterDriver driver{filter};
};

TEST_F(StereoFromMonoFilter, SharesTheInputsAndDoublesTheOutputsOfEveryKind)
{
    EXPECT_EQ(CountChannels(filter.GetIOConfiguration()), (ChannelCounts{2, 2}));
    EXPECT_THAT(NamesOf(filter.GetPrivateOutputParamsInfo()), ElementsAre("Samples (L)", "Samples (R)"));
    EXPECT_EQ(filter.GetOutputDataSync(), nullptr) << "Neither side has a counter";
    ForEachKind([this]<class T>() {
        const std::string name = GetOutputsInfo<T>(filter.GetLeft()).GetItem(0)->GetName();
        EXPECT_EQ(NamesOf(GetInputsInfo<T>(filter)), NamesOf(GetInputsInfo<T>(filter.GetLeft())));
        EXPECT_THAT(NamesOf(GetOutputsInfo<T>(filter)), ElementsAre(name + " (L)", name + " (R)"));
        EXPECT_EQ(GetOutputValues<T>(filter).GetCount(), 2);
    });
}

TEST_F(StereoFromMonoFilter, GivesEachSideItsChannelAndBothTheSameParameters)
{
    driver.SetParam(CProbeFilter::Gain, 2);
    driver.RampParam(CProbeFilter::Mode, 1);

    EXPECT_THAT(driver.Process({{1, 2}, {3, 4}}), ElementsAre(Signal{2, 4}, Signal{6, 8}));
    driver.Refresh();

    // Each probe reports on its input, hence 2 and 4 rather than the 4 and 8 that leave it after
    // the gain.
    EXPECT_THAT(ValuesOf(filter.GetOutputParamsValues()), ElementsAre(2, 4));
    // The mode goes from 0 to 1 within two frames, which is 0.5 a frame, and the gain does not
    // move.
    EXPECT_THAT(filter.GetLeft().ramps, ElementsAre(ElementsAre(0, 0.5)));
    EXPECT_EQ(filter.GetRight().ramps, filter.GetLeft().ramps);
}

TEST_F(StereoFromMonoFilter, KeepsValuesAndFlagsInTheOrderOfTheDescriptors)
{
    driver.Refresh();
    // The flags of the first refresh have to go, or the left one could not show that its string
    // stayed the same.
    ClearAllFlags(filter.GetOutputStringsChanges());
    CFilterProperties& properties = driver.variations.GetEndProperties();
    properties.GetStringsValues().SetValue(0, Core::MakeRefCountItem<StringValue>("right only").Get());
    SetAllFlags(properties.GetChanges(EPropertyKind::Strings));
    // Bypasses the adapter to give the two sides different strings; through the adapter both would
    // get the same one.
    filter.GetRight().SetProperties(properties);

    driver.Refresh();

    EXPECT_THAT(StatesOf(filter.GetOutputStringsChanges()), ElementsAre(false, true));
    EXPECT_STREQ(filter.GetOutputStringsValues().GetValue(0), "none");
    EXPECT_STREQ(filter.GetOutputStringsValues().GetValue(1), "right only");
}

TEST_F(StereoFromMonoFilter, IsAtWorkForAsLongAsEitherSideIs)
{
    filter.GetLeft().SetTailLength(10);
    filter.GetRight().SetTailLength(20);
    CAudioBuffer output(2, 10, 9);

    EXPECT_TRUE(driver.ProcessSilence(10, &output));
    EXPECT_EQ(output.GetInterleaved(), Signal(20, 0));
    // The left tail of 10 frames ended with the first block, but the right one of 20 still lasts
    // through this block. Only the third block finds both sides at rest.
    EXPECT_TRUE(driver.ProcessSilence(10, &output));
    EXPECT_FALSE(driver.ProcessSilence(10, &output));

    filter.GetRight().SetLatency(5);
    EXPECT_EQ(filter.GetTailLength(), 20);
    EXPECT_EQ(filter.GetLatency(), 5);
}

TEST_F(StereoFromMonoFilter, ACloneWorksOnItsOwnCopiesOfBothSides)
{
    driver.SetParam(CProbeFilter::Gain, 2);
    const std::unique_ptr<IFilter> clone = filter.Clone();
    // Changed after cloning: if the clone shared its sides with the original, its samples would
    // now come out as 0 instead of 2 and 6.
    driver.SetParam(CProbeFilter::Gain, 0);
    CAudioBuffer buffer({Signal{1}, Signal{3}});

    clone->Process({&buffer.GetStreams(), &buffer.GetStreams(), 1});
    clone->ComputeOutputs();

    EXPECT_THAT(buffer.GetInterleaved(), ElementsAre(2, 6));
    EXPECT_THAT(ValuesOf(clone->GetOutputParamsValues()), ElementsAre(1, 3));
    EXPECT_THAT(ValuesOf(filter.GetOutputParamsValues()), ElementsAre(0, 0));
}
} // namespace
} // namespace Nuvrel::Audio::DSP
