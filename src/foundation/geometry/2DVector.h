#pragma once

#include "foundation/numeric/Saturate.h"

namespace Nuvrel::Core
{
struct C2DPoint;

/// A displacement in whole pixels. Its arithmetic stops at the limits of `int`.
struct C2DVector
{
    int x = 0;
    int y = 0;

    constexpr C2DVector() = default;
    constexpr C2DVector(int horizontal, int vertical) : x(horizontal), y(vertical) {}

    /// The displacement that leads from one point to the other.
    C2DVector(const C2DPoint& from, const C2DPoint& to);

    [[nodiscard]] constexpr int GetX() const { return x; }
    [[nodiscard]] constexpr int GetY() const { return y; }
    constexpr void SetX(int value) { x = value; }
    constexpr void SetY(int value) { y = value; }
    constexpr void Assign(const C2DVector& other) { *this = other; }

    constexpr void Negate() { *this = {SaturatingSubtract(0, x), SaturatingSubtract(0, y)}; }
    constexpr void Add(const C2DVector& other) { *this = {SaturatingAdd(x, other.x), SaturatingAdd(y, other.y)}; }

    constexpr bool operator==(const C2DVector&) const = default;
    [[nodiscard]] constexpr bool Equals(const C2DVector& other) const { return *this == other; }
    [[nodiscard]] constexpr bool NotEquals(const C2DVector& other) const { return *this != other; }
};

[[nodiscard]] constexpr C2DVector operator-(C2DVector vector)
{
    vector.Negate();
    return vector;
}

[[nodiscard]] constexpr C2DVector operator+(C2DVector left, const C2DVector& right)
{
    left.Add(right);
    return left;
}
} // namespace Nuvrel::Core
