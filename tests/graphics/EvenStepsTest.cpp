#include "graphics/raster/EvenSteps.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>

namespace Nuvrel::Graphics
{

namespace
{

/// The spacing of the floats from `value` up to the next power of two.
float SpacingAt(float value)
{
    return std::nextafter(value, std::numeric_limits<float>::infinity()) - value;
}

/// Whether the serial additions give `first + k * step` at each of `count` values, every bit of it.
::testing::AssertionResult FollowsTheSerialSteps(float first, float gradient, int count, float step)
{
    float serial = first;
    for (int index = 0; index < count; ++index, serial += gradient)
    {
        const float even = first + static_cast<float>(index) * step;
        if (std::bit_cast<std::uint32_t>(even) != std::bit_cast<std::uint32_t>(serial))
        {
            return ::testing::AssertionFailure() << "at step " << index << ": " << even << " instead of " << serial;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(EvenSteps, AreFoundOnlyWhereTheySumExactlyAsTheSerialSteps)
{
    std::mt19937 random(17);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto power = [&](int low, int high) {
        return std::ldexp(1.0f, std::uniform_int_distribution(low, high)(random));
    };
    const auto length = [&] { return std::uniform_int_distribution(1, 400)(random); };

    // Each kind makes a first value, a gradient and a count of values.
    struct CRun
    {
        float first;
        float gradient;
        int count;
    };
    const std::function<CRun()> kinds[] = {
        // As steep lines across a plot: columns away from the origin, gradients of at most a pixel.
        [&] {
            return CRun{uniform(64, 764), uniform(-1, 1), length()};
        },
        [&] {
            return CRun{uniform(0, 1024), uniform(-1, 1) * power(-24, -4), length()};
        },
        // Near the origin, where the spacing changes every power of two, and below it.
        [&] {
            return CRun{uniform(-2, 2), uniform(-1, 1) * power(-12, 0), length()};
        },
        // Towards a power of two, ending at it, just short of it or just past it.
        [&] {
            const float target = power(-3, 10);
            const int count = length();
            const float gradient = uniform(0.5f, 2) * SpacingAt(target / 2) * power(0, 8);
            const float first =
                target - gradient * static_cast<float>(count - 1 + std::uniform_int_distribution(-1, 1)(random));
            return CRun{first, random() % 2 ? gradient : -gradient, count};
        },
        // Gradients exactly halfway between two points of the grid, and beside them.
        [&] {
            const float first = uniform(1, 1024);
            const float spacing = SpacingAt(first);
            const float halves = static_cast<float>(2 * std::uniform_int_distribution(0, 300)(random) + 1);
            const float nudge = std::array{-1.0f, 0.0f, 0.0f, 1.0f}[random() % 4] * spacing / 1024;
            return CRun{first, halves * spacing / 2 + nudge, length()};
        },
        // No move at all, and extremes.
        [&] {
            return CRun{uniform(-1000, 1000), std::array{0.0f, 1e-30f, -1e-30f, 1e30f}[random() % 4], length()};
        },
    };

    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
    {
        int found = 0;
        constexpr int runs = 20000;
        for (int run = 0; run < runs; ++run)
        {
            const CRun test = kinds[kind]();
            if (const std::optional<float> step = FindEvenStep(test.first, test.gradient, test.count))
            {
                ++found;
                ASSERT_TRUE(FollowsTheSerialSteps(test.first, test.gradient, test.count, *step))
                    << "kind " << kind << ": " << test.first << " + " << test.gradient << ", " << test.count
                    << " values";
            }
        }
        // The steps of lines are nearly always even, which is what makes them worth finding.
        if (kind == 0)
        {
            EXPECT_GT(found, runs / 2);
        }
        EXPECT_GT(found, 0) << "kind " << kind;
    }
}

TEST(EvenSteps, AreNotFoundAcrossAPowerOfTwoOrForATie)
{
    const float spacing = SpacingAt(20.0f); // 2^-19, up to 32.
    const float odd = 20.0f + spacing;      // Whose last bit is set, so that a tie first rounds up to even.
    const float tie = 2001.5f * spacing;
    const struct
    {
        const char* name;
        float first;
        float gradient;
        int count;
    } uneven[] = {
        {"a tie", odd, tie, 50},
        {"up across 32", 31.5f, 0.01f, 60},
        {"down across 1", 1.2f, -0.05f, 10},
        {"below 0", -5.0f, 0.01f, 10},
        {"from no number", std::numeric_limits<float>::quiet_NaN(), 0.5f, 10},
    };
    for (const auto& test : uneven)
        EXPECT_EQ(FindEvenStep(test.first, test.gradient, test.count), std::nullopt) << test.name;

    // The tie's first step is not its second.
    const float second = odd + tie;
    EXPECT_NE(second - odd, (second + tie) - second);

    // Just short of 32, and from 16 itself upwards, the steps are even.
    EXPECT_EQ(FindEvenStep(31.0f, 0.25f, 4), 0.25f);
    EXPECT_EQ(FindEvenStep(16.0f, 0.25f, 10), 0.25f);
    EXPECT_EQ(FindEvenStep(-5.0f, 1e-9f, 10), 0.0f);
}

} // namespace

} // namespace Nuvrel::Graphics
