/*
 * Draws 1000 numbers of each kind and checks that they reach both ends of the range without
 * leaving it.
 */
#include "foundation/numeric/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>

namespace Nuvrel::Core
{
namespace
{
TEST(RandomGenerator, FillsTheRangeAndStaysInsideIt)
{
    const CRandomGenerator random;
    std::set<int> integers;
    std::set<double> doubles;
    std::set<double> floats;
    for (int draw = 0; draw < 1000; ++draw)
    {
        integers.insert(random.GetInt(-1, 2));
        doubles.insert(random.GetDouble(-1, 3));
        floats.insert(random.GetFloat(-1, 3));
    }

    // The upper bound is excluded for integers, so 2 must not turn up.
    EXPECT_EQ(integers, (std::set{-1, 0, 1}));
    for (const std::set<double>& reals : {doubles, floats})
    {
        // The smallest draw must lie between -1 and -0.5.
        EXPECT_NEAR(*reals.begin(), -0.75, 0.25);
        EXPECT_NEAR(*reals.rbegin(), 2.75, 0.25);
    }
    EXPECT_EQ(random.GetInt(4, 4), 4);
}
} // namespace
} // namespace Nuvrel::Core
