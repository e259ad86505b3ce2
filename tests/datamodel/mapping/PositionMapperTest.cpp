/*
 * Tests the rounding helpers and the mappers that turn a parameter's value into a position and
 * back, where 0 stands for the minimum and 1 for the maximum. The mappers round according to the
 * parameter type, and values outside the range give positions outside 0 to 1. The linear mapper
 * spaces values evenly and the logarithmic one by ratio, each with its own answer for a range that
 * cannot be divided.
 */
#include "datamodel/mapping/PositionMapper.h"
#include "datamodel/mapping/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using enum EParamType;

TEST(Rounding, KeepsTheAskedDigits)
{
    const struct
    {
        double x;
        int digits;
        // Halves go away from zero, and fewer than one digit counts as one. For 400 digits, or for
        // a value as small as 1e-320, the power of ten needed to scale exceeds a double, so the
        // value comes back as it is.
        double expected;
    } cases[] = {{1234.5, 2, 1200}, {0.4567, 2, 0.46},   {-0.04567, 2, -0.05},     {999.6, 3, 1000},
                 {1000, 1, 1000},   {2.5, 0, 3},         {-2.5, -1, -3},           {0, 3, 0},
                 {1.25, 400, 1.25}, {1e-320, 3, 1e-320}, {-INFINITY, 3, -INFINITY}};
    for (const auto& [x, digits, expected] : cases)
    {
        EXPECT_DOUBLE_EQ(RoundToDigits(x, digits), expected) << x << " to " << digits;
    }
}

TEST(Rounding, FollowsTheParameterType)
{
    const struct
    {
        EParamType type;
        double value;
        // Two-state types take the end on their side of the middle of 2 to 6, with 4 itself going
        // to the minimum. An unknown type leaves the value alone, as `Real` does.
        double expected;
    } cases[] = {{Boolean, 4, 2},     {Boolean, 4.01, 6}, {Momentary, 70, 6},
                 {Momentary, -70, 2}, {Integer, 2.5, 3},  {Integer, 2.4999, 2},
                 {Integer, -2.5, -3}, {Real, 0.37, 0.37}, {EParamType{9}, 0.37, 0.37}};
    for (const auto& [type, value, expected] : cases)
    {
        EXPECT_EQ(RoundParamValue(value, 2, 6, type), expected) << static_cast<int>(type) << ": " << value;
    }
    // Checked apart from the table because an equality test cannot tell -0.0 from 0.0 and fails
    // for NaN.
    EXPECT_FALSE(std::signbit(RoundParamValue(-0.0, -1, 1, Integer)));
    EXPECT_TRUE(std::isnan(RoundParamValue(NAN, -1, 1, Integer)));
}

TEST(LinearPositionMapper, RoundsByTypeAndNeverClamps)
{
    const struct
    {
        CLinearPositionMapper mapper;
        double value, positionOfValue;
        // Integers are rounded in both directions: 2.5 becomes 3 and so position 0.3, while 0.26
        // means 2.6 and gives 3. In the empty range 3 to 3 the distance itself is the position, 5
        // - 3 = 2, and any position leads back to 3.
        double position, valueAtPosition;
    } cases[] = {
        {{Real, 0, 10}, 2.5, 0.25, 0.25, 2.5}, {{Real, 0, 10}, 12, 1.2, -0.5, -5},
        {{Integer, 0, 10}, 2.5, 0.3, 0.26, 3}, {{Integer, -10, 10}, -1.5, 0.4, 0.425, -2},
        {{Boolean, 0, 1}, 0.6, 1, 0.5, 0},     {{Real, 3, 3}, 5, 2, 0.7, 3},
    };
    for (const auto& c : cases)
    {
        // Going through a clone also checks that type and range are copied.
        const auto clone = c.mapper.Clone();
        EXPECT_DOUBLE_EQ(clone->ValueToPosition(c.value), c.positionOfValue) << c.value;
        EXPECT_DOUBLE_EQ(clone->PositionToValue(c.position), c.valueAtPosition) << c.position;
    }
}

TEST(LogPositionMapper, PutsTheGeometricMeanInTheMiddle)
{
    const auto mapper = CLogPositionMapper(Real, 20, 20000).Clone();
    // The square root of 20 * 20000 is about 632.46, as far from 20 by ratio as from 20000.
    EXPECT_NEAR(mapper->PositionToValue(0.5), 632.4555320336759, 1e-9);
    EXPECT_NEAR(mapper->ValueToPosition(632.4555320336759), 0.5, 1e-12);
    EXPECT_EQ(mapper->ValueToPosition(20), 0);
    EXPECT_DOUBLE_EQ(mapper->ValueToPosition(20000), 1);
    EXPECT_EQ(CLogPositionMapper(Integer, 20, 20000).PositionToValue(0.5), 632);
}

TEST(LogPositionMapper, HasAnAnswerWhereThereIsNoRatio)
{
    CLogPositionMapper mapper(Real, 20, 20000);
    EXPECT_EQ(mapper.ValueToPosition(0), -INFINITY);
    EXPECT_TRUE(std::isnan(mapper.ValueToPosition(-5)));

    mapper.SetMax(20);
    // The range has no width to divide by, so the bare logarithm of 40 / 20 remains.
    EXPECT_DOUBLE_EQ(mapper.ValueToPosition(40), std::log(2.0));

    mapper.SetMin(0);
    // No ratio to a minimum of 0 exists, so the position becomes a step: 1 at the maximum and 0
    // just below it.
    EXPECT_EQ(mapper.ValueToPosition(20), 1);
    EXPECT_EQ(mapper.ValueToPosition(19), 0);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
