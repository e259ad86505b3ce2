/*
 * Feeds single samples and short blocks to one stereo channel and checks its output, its gain
 * curves and its meters, which are read after a refresh.
 */
#include "filters/mixer/StereoMixerChannel.h"

#include "support/dsp/FilterDriver.h"

#include <gmock/gmock.h>

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel::Testing;
using enum CStereoMixerChannel::EParam;

TEST(StereoMixerChannel, AppliesEachSettingAndShowsItsGains)
{
    // A gain of 20 dB multiplies by 10. Spread -100 gives both sides the mean, (0.5 + 0.25) / 2 =
    // 0.375, and 100 leaves half the difference, 0.125, with opposite signs. The gain curves do
    // not show the spread.
    const struct
    {
        int param;
        double value;
        float left, right;
        double leftGain, rightGain;
    } cases[] = {
        {Gain, 0, 0.5f, 0.25f, 1, 1},         {Gain, 20, 5, 2.5f, 10, 10},          {Pan, 100, 0, 0.25f, 0, 1},
        {Spread, -100, 0.375f, 0.375f, 1, 1}, {Spread, 100, 0.125f, -0.125f, 1, 1},
    };
    for (const auto& [param, value, left, right, leftGain, rightGain] : cases)
    {
        CStereoMixerChannel channel;
        CFilterDriver driver(channel);
        driver.SetParam(param, value);
        const auto output = driver.Process({{0.5f}, {0.25f}});
        driver.Refresh();
        EXPECT_FLOAT_EQ(output[0][0], left);
        EXPECT_FLOAT_EQ(output[1][0], right);
        EXPECT_NEAR(driver.GetCurve(CStereoMixerChannel::LeftGainCurve).GetValue(1000), leftGain, 1e-9);
        EXPECT_NEAR(driver.GetCurve(CStereoMixerChannel::RightGainCurve).GetValue(1000), rightGain, 1e-9);
    }
}

TEST(StereoMixerChannel, RampsTheGainEvenlyInDecibels)
{
    CStereoMixerChannel channel;
    CFilterDriver driver(channel);
    driver.RampParam(Gain, -40);
    const Signal output = driver.Process({Signal(3, 1), Signal(3, 1)}, {2})[0];
    // The ramp spans the first block of two frames: 0 dB, then -20 dB. The next block starts at
    // the target, -40 dB.
    EXPECT_THAT(output, testing::Pointwise(testing::FloatEq(), Signal{1, 0.1f, 0.01f}));
}

TEST(StereoMixerChannel, MetersFallHoldAndRemember)
{
    CStereoMixerChannel channel;
    CFilterDriver driver(channel, 1000);
    const auto meters = [&] {
        driver.Refresh();
        return ValuesOf(channel.GetOutputParamsValues());
    };
    const auto near = [](std::vector<double> levels) { return testing::Pointwise(testing::DoubleNear(0.02), levels); };

    // Each side has a level, a held peak and a maximum; the first two stop at 0 dB.
    driver.Process({{2}, {0.1f}});
    EXPECT_THAT(meters(), near({0, 0, 6.02, -20, -20, -20}));
    driver.Process({Signal(600), Signal(600)});
    // The left level has fallen by 20 dB in 0.6 s, counted from the true peak of 6.02 dB and not
    // from the 0 dB shown.
    EXPECT_THAT(meters(), near({-13.98, 0, 6.02, -40, -20, -20}));

    channel.Reset();
    // Reset drops level and hold to the floor of -60 dB but keeps the maximum, which has a
    // parameter of its own for clearing.
    EXPECT_THAT(meters(), near({-60, -60, 6.02, -60, -60, -20}));
    driver.SetParam(ResetMax, 1);
    EXPECT_THAT(meters(), near(std::vector(6, -60.0)));
}

} // namespace
} // namespace PluginsFilters
