/*
 * Checks a cross-fader that moves linearly from one source to another and then passes the target
 * on unchanged. Its position is kept between blocks, so a fade can span several calls and can be
 * turned round midway. The fixture's ten milliseconds at 44100 frames a second make a fade of 441
 * frames.
 */
#include "dsp/algorithms/CrossFader.h"

#include "support/dsp/Signals.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::DSP
{
namespace
{

using namespace Testing;
using testing::Each;

/// Blends a first signal of zeros with a second of ones, so that each output sample is the position of the fade.
class CrossFader : public testing::Test
{
protected:
    void SetUp() override
    {
        fader.SetSampleRate(44100);
        fader.SetFadeTime(10);
    }

    Signal Run(int count)
    {
        CAudioBuffer first(1, count);
        CAudioBuffer second(1, count, 1);
        // The fill of -1 lies outside the range of any blend of 0 and 1, so a sample left
        // unwritten stands out.
        CAudioBuffer output(1, count, -1);
        fader.Process(first.GetStreams(), second.GetStreams(), output.GetStreams(), count);
        return output.GetChannel(0);
    }

    CCrossFader fader;
};

TEST_F(CrossFader, RampsLinearlyInTheFadeTimeAndThenPassesTheTarget)
{
    EXPECT_THAT(Run(8), Each(0));

    fader.SetTarget(true);
    const Signal fade = Run(500);
    const float step = 1 / (44100 * 10 * 0.001f);
    EXPECT_EQ(fade[0], 0);
    EXPECT_FLOAT_EQ(fade[1], step);
    EXPECT_NEAR(fade[220], 220 * step, 1e-6);
    EXPECT_LT(fade[440], 1);
    EXPECT_NEAR(fade[441], 1, 1e-6);
    EXPECT_EQ(fade[499], 1);
    EXPECT_THAT(Run(8), Each(1));
}

TEST_F(CrossFader, TurnsRoundWhereItIsAndTakesAsLongToGoBack)
{
    fader.SetTarget(true);
    const float reached = Run(200).back();
    fader.SetTarget(false);

    const Signal back = Run(300);
    // A frame is blended before the position moves. The 200th frame therefore shows 199 steps, and
    // the way back starts at 200, one step higher, without a jump.
    EXPECT_FLOAT_EQ(back[0], reached + 1 / 441.0f);
    EXPECT_GT(back[199], 0);
    EXPECT_EQ(back[202], 0);
    EXPECT_THAT(Run(8), Each(0));
}

TEST_F(CrossFader, WithoutAStepTheNextBlockEndsTheSwitch)
{
    CCrossFader unprepared;
    unprepared.SetTarget(true);
    fader = unprepared;

    EXPECT_THAT(Run(16), Each(0)); // Still the old source, and the fade is over.
    EXPECT_THAT(Run(16), Each(1));
}

TEST_F(CrossFader, ANewRateOrAResetJumpsToTheTarget)
{
    fader.SetTarget(true);
    Run(100);
    fader.SetSampleRate(48000);
    EXPECT_THAT(Run(8), Each(1));

    fader.SetFadeTime(10);
    fader.SetTarget(false);
    Run(100);
    // The fade back has only run 100 frames, so zeros in the next block can only come from the
    // reset.
    fader.Reset();
    EXPECT_THAT(Run(8), Each(0));
}

TEST_F(CrossFader, WritesOnlyTheChannelsThatEveryListHas)
{
    CAudioBuffer first(2, 4, 0.25f);
    CAudioBuffer second(1, 4, 1);
    CAudioBuffer output(3, 4, -1);

    fader.Process(first.GetStreams(), second.GetStreams(), output.GetStreams(), 4);
    EXPECT_THAT(output.GetChannel(0), Each(0.25f));
    EXPECT_THAT(output.GetChannel(1), Each(0.25f));
    EXPECT_THAT(output.GetChannel(2), Each(-1));

    fader.SetTarget(true);
    // During a fade both sources are needed, so only channel 0 can be blended. It starts at
    // position 0, which is still the first source's 0.25.
    fader.Process(first.GetStreams(), second.GetStreams(), output.GetStreams(), 4);
    EXPECT_EQ(output.GetChannel(0)[0], 0.25f);
    EXPECT_THAT(output.GetChannel(1), Each(0.25f));
}

} // namespace
} // namespace Nuvrel::Audio::DSP
