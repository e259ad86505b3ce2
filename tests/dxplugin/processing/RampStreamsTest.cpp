/*
 * Checks how a quadratic ramp is fitted to one block of envelope motion, and the helpers for
 * streams of per-sample variations. The fits are judged by evaluating the ramp at chosen sample
 * positions and comparing it with the mapped control value there. The helpers share one small
 * list, which the last test changes step by step, so the order of its checks matters.
 */
#include "dxplugin/processing/RampStreams.h"

#include <gtest/gtest.h>

namespace NuvrelExt::DXPlugin
{
namespace
{
using Nuvrel::Audio::DSP::ChannelCounts;
using Nuvrel::Audio::DSP::CVariationList;

const auto identity = [](float control) { return control; };

// t counts samples from the start of the block, so t = length gives the block's end.
double ValueOf(const QuadraticRamp& ramp, double t)
{
    return ramp.start + ramp.slope * t + ramp.curvature * t * t;
}

TEST(RampStreamsTest, LinearEnvelopeUnderALinearMappingGivesAStraightRamp)
{
    const int length = 480;
    const auto delay = [](float control) { return 300.0 * control; };
    const QuadraticRamp ramp = FitQuadraticRamp({.value = 0.25, .slope = 1.0 / 48000}, length, delay);

    EXPECT_DOUBLE_EQ(ramp.start, 75);
    // 300 * 480 / 48000 = 3, so the ramp runs from 75 to 78. The tolerance allows for the mapping
    // taking its control value as a float.
    EXPECT_NEAR(ramp.end, 75 + 300.0 * length / 48000, 1e-4);
    EXPECT_NEAR(ramp.slope, (ramp.end - ramp.start) / length, 1e-9);
    EXPECT_NEAR(ramp.curvature, 0, 1e-9);
}

TEST(RampStreamsTest, SquareSegmentWithinOneBlockEndsAtItsEndValue)
{
    // The differences per sample of a square segment from 0 to 1 that lasts exactly one block.
    const int length = 64;
    const double samples = length;
    // The curvature here is a second difference, not a factor of t * t: after n samples the value
    // is n / 4096 + n * (n - 1) / 4096, which is 1 at n = 64.
    const EnvelopeMotion square{.value = 0, .slope = 1 / (samples * samples), .curvature = 2 / (samples * samples)};
    EXPECT_DOUBLE_EQ(square.After(samples), 1.0);

    const QuadraticRamp ramp = FitQuadraticRamp(square, length, identity);
    EXPECT_NEAR(ValueOf(ramp, length), 1.0, 1e-6);
    EXPECT_GT(ramp.curvature, 0);
}

TEST(RampStreamsTest, CurvedMappingIsMetAtStartMiddleAndEndAndControlValuesAreLimited)
{
    const auto squared = [](float control) { return 10.0 * control * control; };
    const QuadraticRamp ramp = FitQuadraticRamp({.value = 0.2, .slope = 0.001}, 400, squared);
    // The control passes 0.2, 0.4 and 0.6, which map to 0.4, 1.6 and 3.6.
    EXPECT_NEAR(ValueOf(ramp, 0), squared(0.2f), 1e-6);
    EXPECT_NEAR(ValueOf(ramp, 200), squared(0.4f), 1e-6);
    EXPECT_NEAR(ValueOf(ramp, 400), squared(0.6f), 1e-6);

    // Unlimited, the control would reach 0.9 + 100 * 0.01 = 1.9.
    const QuadraticRamp beyond = FitQuadraticRamp({.value = 0.9, .slope = 0.01}, 100, identity);
    EXPECT_FLOAT_EQ(static_cast<float>(beyond.end), 1.0f);
}

TEST(RampStreamsTest, StreamHelpers)
{
    CVariationList streams;
    streams.SetLength(3);
    streams.SetCount(2);
    streams[0].SetValue(1, 4.0);
    streams[1].SetValue(1, 8.0);

    // The result is the stream's index plus one, or 0 when none has a value in the range. Ranges
    // may reach outside the list's three positions.
    EXPECT_EQ(HighestNonZeroStream(streams, 0, 3), 2);
    EXPECT_EQ(HighestNonZeroStream(streams, 2, 5), 0);
    EXPECT_EQ(HighestNonZeroStream(streams, -4, 2), 2);

    // The 8 falls to a quarter, 2, and the 4 becomes 4 / 2 + 2 / 2 = 3. If each step adds stream 1
    // to stream 0 and then stream 0 to the value, two half steps give 5 + 7 = 12, the same as one
    // whole step, 4 + 8.
    EXPECT_EQ(HalveRampStep(streams), 2);
    EXPECT_DOUBLE_EQ(streams[1].GetValue(1), 2.0);
    EXPECT_DOUBLE_EQ(streams[0].GetValue(1), 3.0);

    streams[1].SetValue(1, 0.0);
    UpdateNonZeroStreamCount(streams);
    EXPECT_EQ(streams.GetCount(), 1);
    EXPECT_EQ(HalveRampStep(streams), 1);
    EXPECT_DOUBLE_EQ(streams[0].GetValue(1), 1.5);

    EXPECT_EQ(DefaultChannelCounts(0, 0), (ChannelCounts{2, 2}));
    EXPECT_EQ(DefaultChannelCounts(2, 0), (ChannelCounts{2, 2}));
    // A count of 0 means not given: the input side follows the output's 1 here instead of falling
    // back to 2.
    EXPECT_EQ(DefaultChannelCounts(0, 1), (ChannelCounts{1, 1}));
    EXPECT_EQ(DefaultChannelCounts(1, 2), (ChannelCounts{1, 2}));
}

} // namespace
} // namespace NuvrelExt::DXPlugin
