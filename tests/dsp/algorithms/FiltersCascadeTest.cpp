/*
 * Checks the cascaded Butterworth filters of a crossover by their frequency response. A band is
 * split by running two equal low-passes in a row and subtracting the result from an all-pass,
 * which works only if both paths share the same phase. Other tests cover what stays in the filter
 * state when the order changes or the bank is reset.
 */
#include "dsp/algorithms/CrossoverBank.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

/// The transfer function at an angle, from the impulse response.
std::complex<double> Measure(TFiltersCascade<float> filter, double angle)
{
    // The filter is a copy, so measuring leaves the caller's state untouched. The sum stops after
    // 2000 frames, by which time the response must have died away.
    std::complex<double> sum;
    for (int frame = 0; frame < 2000; ++frame)
        sum += double{filter.ProcessSample(frame == 0 ? 1.0f : 0.0f)} * std::polar(1.0, -angle * frame);
    return sum;
}

TEST(CrossoverPoint, HasTheButterworthMagnitudeAndSplitsInPhaseAtEveryOrder)
{
    constexpr double cutOff = 0.7;
    CCrossoverPoint point(16);
    for (int order = 1; order <= 16; ++order)
    {
        point.SetOrder(order);
        point.DesignLowPass(cutOff);
        for (const double angle : {0.0, 0.3, cutOff, 1.0, 3.0})
        {
            SCOPED_TRACE(testing::Message() << "order " << order << ", angle " << angle);
            // Two low-passes in a row give the squared Butterworth magnitude. At the cut-off the
            // ratio of tangents is 1, so the power is 1/2 at each order and the high part is 1/2
            // as well.
            const double power = 1 / (1 + std::pow(std::tan(angle / 2) / std::tan(cutOff / 2), 2 * order));
            const auto low = Measure(point.lowPass, angle) * Measure(point.secondLowPass, angle);
            const auto all = Measure(point.allPass, angle);
            EXPECT_NEAR(std::abs(low), power, 1e-5);
            EXPECT_NEAR(std::abs(all), 1, 1e-5);
            EXPECT_NEAR(std::abs(all - low), 1 - power, 1e-5);
        }
    }
}

TEST(FiltersCascade, DesignsTheSameAllPassByItself)
{
    CCrossoverPoint point(5);
    point.DesignLowPass(1.0);
    TButterworthFilter<float> allPass(5);
    allPass.DesignAllPass(1.0);
    EXPECT_EQ(Measure(allPass, 0.8), Measure(point.allPass, 0.8));
}

TEST(FiltersCascade, StagesThatComeBackWithAHigherOrderStartFromSilence)
{
    TButterworthFilter<float> filter(3);
    filter.DesignLowPass(0.5);
    filter.ProcessSample(1);
    filter.SetOrder(0);
    EXPECT_EQ(filter.ProcessSample(0.25f), 0.25f);
    // Even with no stages left, an input too small for a normal float comes out as zero.
    EXPECT_EQ(filter.ProcessSample(1e-40f), 0);

    filter.SetOrder(3);
    // Old state would still ring from the impulse of 1 here.
    EXPECT_EQ(filter.ProcessSample(0), 0);
}

TEST(CrossoverBank, IsSilentUntilDesignedAndAfterAReset)
{
    CCrossoverBank bank(4, 3);
    ASSERT_EQ(bank.activePoints, 2);
    ASSERT_EQ(bank.activeExtraCascades, 1);
    EXPECT_EQ(bank.points[1].lowPass.ProcessSample(1), 0);

    bank.points[1].DesignLowPass(0.5);
    EXPECT_NE(bank.points[1].lowPass.ProcessSample(1), 0);
    bank.Reset();
    EXPECT_EQ(bank.points[1].lowPass.ProcessSample(0), 0);
}

} // namespace
} // namespace Nuvrel::Audio::DSP::Algorithm
