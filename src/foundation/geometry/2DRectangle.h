#pragma once

#include "foundation/geometry/2DPoint.h"
#include "foundation/geometry/2DSize.h"

namespace Nuvrel::Core
{
/// An area in whole pixels: the left and top edges belong to it, the right and bottom edges do not.
///
/// Skins choose these numbers freely, so the arithmetic stops at the limits of `int` instead of overflowing.
struct C2DRectangle
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr C2DRectangle() = default;
    constexpr C2DRectangle(int left, int top, int horizontalExtent, int verticalExtent)
        : x(left), y(top), width(horizontalExtent), height(verticalExtent)
    {
    }
    constexpr C2DRectangle(const C2DPoint& origin, const C2DSize& size)
        : C2DRectangle(origin.x, origin.y, size.width, size.height)
    {
    }

    /// From its top left and bottom right pixels, both of which lie inside it.
    C2DRectangle(const C2DPoint& first, const C2DPoint& last);

    [[nodiscard]] constexpr C2DPoint GetOrigin() const { return {x, y}; }
    [[nodiscard]] constexpr C2DSize GetSize() const { return {width, height}; }
    constexpr void SetOriginAndSize(const C2DPoint& origin, const C2DSize& size) { *this = {origin, size}; }

    /// The first column to the right of the rectangle.
    [[nodiscard]] constexpr int GetRight() const { return SaturatingAdd(x, width); }

    /// The first row below the rectangle.
    [[nodiscard]] constexpr int GetBottom() const { return SaturatingAdd(y, height); }

    /// True when the rectangle covers no pixel.
    [[nodiscard]] constexpr bool IsEmpty() const { return GetSize().IsEmpty(); }

    [[nodiscard]] bool Contains(const C2DPoint& point) const;

    /// The common part. That of disjoint rectangles is empty and lies at the larger of their coordinates.
    [[nodiscard]] static C2DRectangle Intersection(const C2DRectangle& a, const C2DRectangle& b);

    /// Moves the rectangle without resizing it.
    constexpr void Offset(const C2DVector& by) { SetOriginAndSize(GetOrigin() + by, GetSize()); }

    /// Turns a negative width or height into a positive one between the same two edges.
    void Normalize();

    /// Grows to the bounding box of both rectangles. An empty one takes part with its origin, like any other.
    void Union(const C2DRectangle& other);

    /// Removes the band that `other` covers, provided that what remains is still a rectangle: `other` must span this
    /// one completely in one direction and cover one of its edges in the other. Otherwise nothing is removed.
    void Subtract(const C2DRectangle& other);

    constexpr bool operator==(const C2DRectangle&) const = default;
    [[nodiscard]] constexpr bool Equals(const C2DRectangle& other) const { return *this == other; }
};
} // namespace Nuvrel::Core
