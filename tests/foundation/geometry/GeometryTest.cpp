#include "foundation/geometry/2DRectangle.h"

#include <gtest/gtest.h>

#include <climits>

namespace Nuvrel::Core
{
namespace
{
constexpr C2DRectangle square(0, 0, 10, 10);

TEST(Geometry, VectorBetweenPointsLeadsFromOneToTheOther)
{
    const C2DPoint from(2, 7);
    const C2DPoint to(5, 3);

    EXPECT_EQ(C2DVector(from, to), C2DVector(3, -4));
    EXPECT_EQ(from + (to - from), to);
    EXPECT_EQ(to - (to - from), from);
}

TEST(Geometry, RectangleHoldsItsCornersButNotItsFarEdges)
{
    EXPECT_EQ(C2DRectangle(C2DPoint(2, 3), C2DPoint(2, 4)), C2DRectangle(2, 3, 1, 2));
    EXPECT_TRUE(square.Contains({0, 0}) && square.Contains({9, 9}));
    for (const C2DPoint outside : {C2DPoint(10, 9), C2DPoint(9, 10), C2DPoint(-1, 0), C2DPoint(0, -1)})
        EXPECT_FALSE(square.Contains(outside));
}

TEST(Geometry, CombinesRectangles)
{
    const struct
    {
        C2DRectangle other;
        C2DRectangle intersection;
        C2DRectangle united;
        C2DRectangle remainder;
    } cases[] = {{{20, 30, 5, 5}, {20, 30, 0, 0}, {0, 0, 25, 35}, square},
                 {{20, 30, 0, 0}, {20, 30, 0, 0}, {0, 0, 20, 30}, square},
                 {{5, 6, 10, 10}, {5, 6, 5, 4}, {0, 0, 15, 16}, square},
                 {{0, 0, 10, 4}, {0, 0, 10, 4}, square, {0, 4, 10, 6}},
                 {{0, 6, 10, 4}, {0, 6, 10, 4}, square, {0, 0, 10, 6}},
                 {{-2, 0, 5, 10}, {0, 0, 3, 10}, {-2, 0, 12, 10}, {3, 0, 7, 10}},
                 {{7, -1, 5, 12}, {7, 0, 3, 10}, {0, -1, 12, 12}, {0, 0, 7, 10}},
                 {{0, 3, 10, 4}, {0, 3, 10, 4}, square, square},
                 {{0, -9, 10, 4}, {0, 0, 10, 0}, {0, -9, 10, 19}, square},
                 {{0, 12, 10, 4}, {0, 12, 10, 0}, {0, 0, 10, 16}, square},
                 {{-5, -5, 30, 30}, square, {-5, -5, 30, 30}, {0, 25, 10, 0}}};

    for (const auto& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        C2DRectangle united = square;
        C2DRectangle remainder = square;
        united.Union(test.other);
        remainder.Subtract(test.other);

        EXPECT_EQ(C2DRectangle::Intersection(square, test.other), test.intersection);
        EXPECT_EQ(united, test.united);
        EXPECT_EQ(remainder, test.remainder);
    }
}

TEST(Geometry, NormalizeKeepsTheEdges)
{
    C2DRectangle rectangle(10, 10, -4, 5);
    rectangle.Normalize();
    EXPECT_EQ(rectangle, C2DRectangle(6, 10, 4, 5));
}

TEST(Geometry, HugeCoordinatesDoNotWrapAround)
{
    C2DRectangle huge(5, 5, INT_MAX, INT_MAX);
    EXPECT_TRUE(huge.Contains({6, 6}));
    EXPECT_EQ(C2DRectangle::Intersection(huge, square), C2DRectangle(5, 5, 5, 5));

    huge.Offset({INT_MAX, 0});
    EXPECT_EQ(huge.x, INT_MAX);
    EXPECT_EQ(-C2DVector(INT_MIN, 1), C2DVector(INT_MAX, -1));
}
} // namespace
} // namespace Nuvrel::Core
