#pragma once

#include "foundation/geometry/2DVector.h"

namespace Nuvrel::Core
{
/// A position in whole pixels; y grows downward. Its arithmetic stops at the limits of `int`.
struct C2DPoint
{
    int x = 0;
    int y = 0;

    constexpr C2DPoint() = default;
    constexpr C2DPoint(int horizontal, int vertical) : x(horizontal), y(vertical) {}

    [[nodiscard]] constexpr int GetX() const { return x; }
    [[nodiscard]] constexpr int GetY() const { return y; }
    constexpr void SetX(int value) { x = value; }
    constexpr void SetY(int value) { y = value; }

    constexpr void Offset(const C2DVector& by) { *this = {SaturatingAdd(x, by.x), SaturatingAdd(y, by.y)}; }

    constexpr bool operator==(const C2DPoint&) const = default;
    [[nodiscard]] constexpr bool Equals(const C2DPoint& other) const { return *this == other; }
    [[nodiscard]] constexpr bool NotEquals(const C2DPoint& other) const { return *this != other; }
};

[[nodiscard]] constexpr C2DPoint operator+(C2DPoint point, const C2DVector& displacement)
{
    point.Offset(displacement);
    return point;
}

[[nodiscard]] constexpr C2DPoint operator-(const C2DPoint& point, const C2DVector& displacement)
{
    return point + -displacement;
}

[[nodiscard]] inline C2DVector operator-(const C2DPoint& to, const C2DPoint& from)
{
    return {from, to};
}
} // namespace Nuvrel::Core
