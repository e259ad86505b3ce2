/*
 * A peak envelope follower is checked in time counted in frames: Feed hands one constant stereo
 * frame over and over to Process and UpdateMemory. Levels are magnitudes, so an input of -1 gives
 * an envelope of 1.
 */
#include "dsp/algorithms/PeakEnvelopeFollower.h"

#include <gtest/gtest.h>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

void Feed(TMemPeakEnvelopeFollower<float>& follower, int frames, float left, float right)
{
    const float frame[] = {left, right};
    for (int index = 0; index < frames; ++index)
    {
        follower.Process(frame);
        follower.UpdateMemory();
    }
}

TEST(PeakEnvelopeFollower, HoldsAPeakThenFallsTwentyDecibelsInTheReleaseTime)
{
    TMemPeakEnvelopeFollower<float> follower(2);
    // The envelope holds 1 for 3 frames, then falls to a tenth over the next 10.
    follower.SetTimes(0, 3, 10);
    Feed(follower, 1, -1, 0.5f);
    Feed(follower, 3, 0, 0.5f);
    EXPECT_EQ(follower.GetEnvelope(0), 1);

    Feed(follower, 10, 0, 0.5f);
    EXPECT_NEAR(follower.GetEnvelope(0), 0.1, 1e-6);
    EXPECT_EQ(follower.GetEnvelope(1), 0.5f);

    Feed(follower, 1000, 0, 0.5f);
    EXPECT_EQ(follower.GetEnvelope(0), 0); // Not stuck at the smallest subnormal.
    EXPECT_EQ(follower.GetPeakMemory(0), 1);
    follower.ClearMemory();
    EXPECT_EQ(follower.GetPeakMemory(0), 0);
}

TEST(PeakEnvelopeFollower, RisesWithinTwentyDecibelsInTheAttackTime)
{
    TMemPeakEnvelopeFollower<float> follower(2);
    // After 8 frames towards 1, a tenth of the distance is left, hence 0.9.
    follower.SetTimes(8, 0, 0);
    Feed(follower, 8, 1, 0);
    EXPECT_NEAR(follower.GetEnvelope(0), 0.9, 1e-6);
}

} // namespace
} // namespace Nuvrel::Audio::DSP::Algorithm
