/*
 * Checks the functions that work on two or four doubles at a time against plain scalar code that
 * gives the expected answer. Truncation is compared with std::trunc, generation with the same
 * lambda called on one index, and the extremes with std::ranges::minmax. Sizes and positions run
 * in loops, so that full blocks as well as the leftover elements after them are reached.
 */
#include "math/Pairwise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Nuvrel::Math
{
namespace
{

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Compares the bit patterns, because == would take 0.0 for -0.0 and would never find a NaN equal
// to itself.
void ExpectSameBits(double actual, double expected)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << actual << " for " << expected;
}

TEST(Pairwise, TruncatesPairsAsEachNumberAlone)
{
    // Within the range of an int and beyond, halves, zeros and fractions of both signs, and what is not finite.
    const double numbers[] = {0.3,    -0.3,         0.0,           -0.0,      2.5,      -2.5,         1.5,
                              -0.99,  0x1p31 - 0.5, -0x1p31 + 0.5, 0x1p31,    -0x1p31,  0x1p40 + 0.5, -0x1p40 - 0.5,
                              0x1p53, 1e300,        4.9e-324,      -4.9e-324, infinity, -infinity,    notANumber};
    for (const double first : numbers)
    {
        for (const double second : numbers)
        {
            const CDoublePair truncated = TruncatePair(CDoublePair{first, second});
            ExpectSameBits(truncated[0], std::trunc(first));
            ExpectSameBits(truncated[1], std::trunc(second));
        }
    }
}

TEST(Pairwise, GeneratesFromEachIndexAsOneAtATime)
{
    // The parameter is auto so that the same expression can take whatever index type
    // GeneratePairwise passes and the plain double used below. Tenths and sevenths are inexact, so
    // a different order of rounding would show in the bits.
    const auto operation = [](auto index) { return (0.25 + index * 0.1) / 7; };
    for (const std::size_t size : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
    {
        std::vector<double> numbers(size);
        GeneratePairwise(numbers, 40, operation);
        for (std::size_t index = 0; index < size; ++index)
            ExpectSameBits(numbers[index], operation(40.0 + static_cast<double>(index)));
    }
}

TEST(Pairwise, FindsTheExtremesOrANumberThatIsNotOne)
{
    // A special number at each place of runs of every length up to three blocks of four and one more.
    for (const double special : {notANumber, infinity, -infinity, -0.0, 7.0})
    {
        for (std::size_t size = 1; size <= 13; ++size)
        {
            for (std::size_t place = 0; place < size; ++place)
            {
                std::vector<double> numbers;
                // The sines stay between -1 and 1, so 7.0 is the greatest number wherever it is
                // placed.
                for (std::size_t index = 0; index < size; ++index)
                    numbers.push_back(index == place ? special : std::sin(static_cast<double>(index)));
                const CExtremes extremes = FindExtremes(numbers);

                const bool unordered = std::ranges::any_of(numbers, [](double number) { return std::isnan(number); });
                EXPECT_EQ(extremes.unordered, unordered) << size << ' ' << place;
                // With a NaN among the numbers only the flag is checked; least and greatest are
                // left open.
                if (unordered)
                    continue;
                const auto [least, greatest] = std::ranges::minmax(numbers);
                // EXPECT_EQ takes 0.0 and -0.0 as equal, so the sign of an extreme that is zero is
                // not pinned down.
                EXPECT_EQ(extremes.least, least) << size << ' ' << place;
                EXPECT_EQ(extremes.greatest, greatest) << size << ' ' << place;
            }
        }
    }
}

} // namespace
} // namespace Nuvrel::Math
