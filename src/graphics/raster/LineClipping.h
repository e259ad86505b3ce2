#pragma once

#include "graphics/Geometry.h"

namespace Nuvrel::Graphics
{

/// The first and last columns and rows that may be written.
struct CPixelLimits
{
    /// Those of an area. An empty area gives limits that contain nothing.
    explicit CPixelLimits(const C2DRectangle& area);

    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }

    /// Inside, and not on the border.
    bool Surrounds(int x, int y) const { return x > left && x < right && y > top && y < bottom; }

    int left;
    int top;
    int right;
    int bottom;
};

/// The end of a line before it is clipped. Nothing that an `int` or a `float` holds can overflow its arithmetic.
struct CLineEnd
{
    double x;
    double y;
};

/// Where the ends of a clipped line come to lie.
enum class EClipPrecision
{
    Exact,
    WholePixels
};

/// Whether an end needs no clipping: within the limits, and so finite.
inline bool LiesWithin(const CLineEnd& end, const CPixelLimits& limits)
{
    return end.x >= limits.left && end.x <= limits.right && end.y >= limits.top && end.y <= limits.bottom;
}

/// Moves both ends along the line until they are within the limits. Ends that already lie within stay as they are.
/// False if nothing of the line is left, or if an end is not finite.
bool ClipLine(CLineEnd& from, CLineEnd& to, const CPixelLimits& limits, EClipPrecision precision);

} // namespace Nuvrel::Graphics
