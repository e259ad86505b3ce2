#pragma once

namespace Nuvrel::Core
{
/// A position between pixels, for anti-aliased drawing.
struct C2DFloatPoint
{
    float x = 0;
    float y = 0;

    constexpr C2DFloatPoint() = default;
    constexpr C2DFloatPoint(float horizontal, float vertical) : x(horizontal), y(vertical) {}

    /// Exact; a point with a NaN coordinate equals no point, not even itself.
    constexpr bool operator==(const C2DFloatPoint&) const = default;
    [[nodiscard]] constexpr bool Equals(const C2DFloatPoint& other) const { return *this == other; }
};
} // namespace Nuvrel::Core
