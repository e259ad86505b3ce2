#pragma once

#include "foundation/geometry/2DPoint.h"
#include "foundation/geometry/2DSize.h"

#include <array>
#include <cstdint>

namespace Nuvrel::Layout
{

using Core::C2DPoint;
using Core::C2DSize;
using Core::C2DVector;

/// A column is a row with its axes exchanged, so the layout rules are written once, for any axis.
enum class Axis
{
    Horizontal,
    Vertical
};

inline constexpr std::array bothAxes{Axis::Horizontal, Axis::Vertical};

/// A length or coordinate while it is being summed. Skins may give any `int`, so sums are narrowed only at the end.
using Length = std::int64_t;

/// One value for each axis.
template <class T>
struct TPerAxis
{
    T horizontal{};
    T vertical{};

    T& operator[](Axis axis) { return axis == Axis::Horizontal ? horizontal : vertical; }
    const T& operator[](Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    bool operator==(const TPerAxis&) const = default;
};

/// A size or a position while it is being worked out.
struct CLengths : TPerAxis<Length>
{
    CLengths() = default;
    CLengths(Length x, Length y) : TPerAxis{x, y} {}
    explicit CLengths(const C2DSize& size) : CLengths(size.width, size.height) {}
    explicit CLengths(const C2DPoint& point) : CLengths(point.x, point.y) {}

    C2DSize ToSize() const { return {Core::NarrowToInt(horizontal), Core::NarrowToInt(vertical)}; }
    C2DPoint ToPoint() const { return {Core::NarrowToInt(horizontal), Core::NarrowToInt(vertical)}; }
};

} // namespace Nuvrel::Layout
