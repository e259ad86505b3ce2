/*
 * Checks a wrapper that lets a stereo filter work on left and right or on mid and side, as a
 * parameter of its own decides. The wrapper encodes the samples before the inner filter and
 * decodes them after it, so the caller gets left and right in either mode. Inside sits a pair of
 * mono probes, whose received samples, ramps and log show what the wrapper let through. The mode
 * outlives a block, so several tests change it in one block and look at the next.
 */
#include "dsp/adapters/MidSideFromStereoFilter.h"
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
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

constexpr int StereoMode = 0;
constexpr int Gain = 1;

/// A probe that only listens.
struct CListener : CProbeFilter
{
    CListener() : CProbeFilter({.outputs = 0}) {}
};

template <class Mono>
struct TRig
{
    // The driver and both references are bound to filter, so filter has to stay declared before
    // them: members are initialised in the order of their declaration.
    explicit TRig(bool ownParamLast = false) : filter(ownParamLast) {}

    TMSLRFromStereoFilter<TStereoFromMonoFilter<Mono>> filter;
    CFilterDriver driver{filter};
    CProbeFilter& first = filter.GetInner().GetLeft();
    CProbeFilter& second = filter.GetInner().GetRight();
};

TEST(StereoToMidSideInfo, ReplacesOneMarkAtMostAndPrefersTheLeft)
{
    using DataModel::StringValue;
    using DataModel::Objects::CStringInfo;
    // In the third name (L) is replaced although (R) stands before it. A bare L without brackets
    // is no mark.
    const auto stereo = MakeInfoList<StringValue>(
        {CStringInfo("a (L) (L)"), CStringInfo("(R) b"), CStringInfo("(R) and (L)"), CStringInfo("L")});

    EXPECT_THAT(NamesOf(TStereoToMidSideInfo<StringValue>(stereo, "mid", "side")),
                ElementsAre("a mid (L)", "side b", "(R) and mid", "L"));
}

TEST(MidSideFromStereoFilter, RelabelsTheOutputsOfEveryKindAndPassesTheirValuesOn)
{
    TRig<CProbeFilter> rig;

    ForEachKind([&]<class T>() {
        const std::string name = GetOutputsInfo<T>(rig.first).GetItem(0)->GetName();
        EXPECT_THAT(NamesOf(GetOutputsInfo<T>(rig.filter)), ElementsAre(name + " (1)", name + " (2)"));
        EXPECT_EQ(&GetOutputValues<T>(rig.filter), &GetOutputValues<T>(rig.filter.GetInner()));
        EXPECT_EQ(NamesOf(GetInputsInfo<T>(rig.filter)).back(), NamesOf(GetInputsInfo<T>(rig.first)).back());
    });
    EXPECT_THAT(NamesOf(rig.filter.GetPrivateOutputParamsInfo()), ElementsAre("Samples (1)", "Samples (2)"));
}

TEST(MidSideFromStereoFilter, FeedsLeftAndRightOrMidAndSideAndTurnsThemBack)
{
    for (const bool ownParamLast : {false, true})
    {
        TRig<CProbeFilter> rig(ownParamLast);
        const int modeParam = ownParamLast ? 2 : 0;
        ASSERT_EQ(NamesOf(rig.filter.GetInputParamsInfo())[modeParam], "Stereo Mode");
        rig.driver.SetParam(ownParamLast ? 0 : 1, 2);

        for (const double mode : {0, 1})
        {
            // In mode 1 the input 1 and 0 becomes mid (1 + 0) / 2 = 0.5 and side (0 - 1) / 2 =
            // -0.5. The gain turns these into 1 and -1, and mid - side = 2 and mid + side = 0
            // match the output of mode 0.
            rig.driver.SetParam(modeParam, mode);
            EXPECT_THAT(rig.driver.Process({Signal{1}, Signal{0}}), ElementsAre(Signal{2}, Signal{0}));
        }

        EXPECT_THAT(rig.first.received[0], ElementsAre(1, 0.5));
        EXPECT_THAT(rig.second.received[0], ElementsAre(0, -0.5));
    }
}

TEST(MidSideFromStereoFilter, GlidesBetweenTheModesWithoutChangingWhatPassesThrough)
{
    TRig<CProbeFilter> rig;
    rig.driver.RampParam(StereoMode, 1);
    rig.driver.Process({Signal(6, 1), Signal(6, 0)}, {4});

    // The glide takes four of the six frames, so the mode runs 0, 0.25, 0.5, 0.75 and then stays
    // at 1. The left input of 1 reaches the first side with the weight 1 - mode / 2, for example
    // 0.875 at a mode of 0.25.
    EXPECT_THAT(rig.first.received[0], ElementsAre(1, 0.875, 0.75, 0.625, 0.5, 0.5));
    EXPECT_THAT(rig.second.received[0], ElementsAre(0, -0.125, -0.25, -0.375, -0.5, -0.5));

    const std::vector<Signal> input{Noise(300, 1), Noise(300, 2)};
    rig.driver.RampParam(StereoMode, 0);
    EXPECT_THAT(Interleave(rig.driver.Process(input)), Pointwise(FloatNear(1e-6f), Interleave(input)));
}

TEST(MidSideBlend, AddsTheCurvatureToTheSlopeBeforeTheSlopeToTheMode)
{
    CMidSideBlend blend;
    blend.SetTerm(2, 0.125);
    CAudioBuffer buffer({Signal(4, 0), Signal(4, 2)});

    blend.EncodeInputs(buffer.GetStreams(), buffer.GetStreams(), 4);

    // With 0 on the left and 2 on the right, the first encoded channel equals the mode. The slope
    // grows by 0.125 before it is added; the other order would give 0, 0, 0.125, 0.375.
    EXPECT_THAT(buffer.GetChannel(0), ElementsAre(0, 0.125, 0.375, 0.75));
}

TEST(MidSideFromStereoFilter, ShowsTheInnerFilterOnlyItsOwnRamps)
{
    TRig<CListener> rig;
    const std::vector<Signal> input(2, Signal(4, 1));

    rig.driver.RampParam(StereoMode, 1);
    rig.driver.Process(input);
    EXPECT_THAT(rig.second.ramps, IsEmpty());

    rig.driver.RampParam(Gain, 2);
    rig.driver.Process(input);
    // One step per inner parameter: the gain goes from 1 to 2 in four frames, the inner mode
    // rests.
    EXPECT_THAT(rig.second.ramps, ElementsAre(ElementsAre(0.25, 0)));
}

TEST(MidSideFromStereoFilter, ASwitchDuringSilenceOrBypassHoldsEvenWithoutOutputs)
{
    for (const bool bypassed : {false, true})
    {
        TRig<CListener> rig;
        rig.driver.bypass.SetBypass(bypassed);
        rig.driver.RampParam(StereoMode, 1);
        if (bypassed)
        {
            rig.driver.Process({Signal(8, 1), Signal(8, 0)});
        }
        else
        {
            rig.driver.ProcessSilence(8);
        }
        rig.driver.bypass.SetBypass(false);

        rig.driver.Process({Signal(2, 1), Signal(2, 0)});

        // Exactly two samples may arrive, both fully side: the glide has to finish although the
        // probes were handed no samples meanwhile.
        EXPECT_THAT(rig.second.received[0], ElementsAre(-0.5, -0.5)) << bypassed;
    }
}

TEST(MidSideFromStereoFilter, IgnoresABlockWithTooFewChannels)
{
    TRig<CProbeFilter> rig;
    rig.first.TakeLog();
    CAudioBuffer stereo(2, 4, 9);
    CAudioBuffer mono(1, 4, 9);

    rig.filter.Process({&stereo.GetStreams(), &mono.GetStreams(), 4});
    rig.filter.Process({&mono.GetStreams(), &stereo.GetStreams(), 4});
    rig.filter.Process({nullptr, nullptr, 4});

    EXPECT_FALSE(rig.filter.ProcessSilence({nullptr, &mono.GetStreams(), 4}));
    EXPECT_THAT(rig.first.log, IsEmpty());
}

TEST(MidSideFromStereoFilter, KeepsItsModeAcrossStreamsUntilItIsResetToDefaults)
{
    TRig<CListener> rig;
    rig.driver.SetParam(StereoMode, 1);
    const std::vector<Signal> input{Signal{1}, Signal{0}};
    rig.driver.Process(input);

    rig.filter.Uninitialize();
    rig.driver.Restart(48000);
    rig.driver.Process(input);
    rig.filter.Initialize(48000, {.resetToDefaults = true});
    rig.driver.Process(input);

    EXPECT_THAT(rig.first.received[0], ElementsAre(0.5, 0.5, 1));
}
} // namespace
} // namespace Nuvrel::Audio::DSP
