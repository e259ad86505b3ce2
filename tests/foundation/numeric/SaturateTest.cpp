/*
 * Checks the conversion of doubles to int by truncation and by rounding, including values that no
 * int can hold.
 */
#include "foundation/numeric/Saturate.h"

#include <gtest/gtest.h>

#include <climits>

namespace Nuvrel::Core
{
namespace
{
TEST(Saturate, EveryRealHasAnInteger)
{
    const struct
    {
        double real;
        int truncated;
        // Halves go away from zero, so -2.5 gives -3. Infinity stops at the limit and NaN becomes
        // 0.
        int rounded;
    } cases[] = {{2.5, 2, 3},
                 {-2.5, -2, -3},
                 {2147483647.5, INT_MAX, INT_MAX},
                 {-1e300, INT_MIN, INT_MIN},
                 {HUGE_VAL, INT_MAX, INT_MAX},
                 {std::nan(""), 0, 0}};

    for (const auto& test : cases)
    {
        EXPECT_EQ(SaturateToInt(test.real), test.truncated) << test.real;
        EXPECT_EQ(RoundToInt(test.real), test.rounded) << test.real;
    }
}
} // namespace
} // namespace Nuvrel::Core
