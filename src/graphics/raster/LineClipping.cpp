#include "graphics/raster/LineClipping.h"

#include <cmath>

namespace Nuvrel::Graphics
{

namespace
{

/// The edges beyond which a point lies.
enum EOutcode : unsigned
{
    Below = 1,
    Above = 2,
    Right = 4,
    Left = 8
};

/// Each end needs two moves at most. The rest is for a line that rounding sends back and forth past a corner.
constexpr int maxMoves = 8;

unsigned GetOutcode(const CLineEnd& end, const CPixelLimits& limits)
{
    return (end.y > limits.bottom ? Below : 0u) | (end.y < limits.top ? Above : 0u) |
           (end.x > limits.right ? Right : 0u) | (end.x < limits.left ? Left : 0u);
}

bool IsFinite(const CLineEnd& end)
{
    return std::isfinite(end.x) && std::isfinite(end.y);
}

CLineEnd Transpose(const CLineEnd& end)
{
    return {end.y, end.x};
}

/// The point of the line that lies in a given column.
CLineEnd CrossColumn(const CLineEnd& from, const CLineEnd& to, double column, EClipPrecision precision)
{
    // Measured from an end that is astronomically far away, the crossing would drown in rounding.
    const bool exact = precision == EClipPrecision::Exact;
    const CLineEnd& anchor = exact && std::abs(to.x - column) < std::abs(from.x - column) ? to : from;
    const double rise = (column - anchor.x) * (to.y - from.y) / (to.x - from.x);
    return {column, anchor.y + (exact ? rise : std::trunc(rise))};
}

/// Where the line crosses the first of the edges that an outcode names.
CLineEnd CrossEdge(const CLineEnd& from, const CLineEnd& to, unsigned outcode, const CPixelLimits& limits,
                   EClipPrecision precision)
{
    if (outcode & (Below | Above))
    {
        const int row = (outcode & Below) ? limits.bottom : limits.top;
        return Transpose(CrossColumn(Transpose(from), Transpose(to), row, precision));
    }
    return CrossColumn(from, to, (outcode & Right) ? limits.right : limits.left, precision);
}

} // namespace

CPixelLimits::CPixelLimits(const C2DRectangle& area)
    : left(area.x), top(area.y), right(Core::SaturatingSubtract(area.GetRight(), 1)),
      bottom(Core::SaturatingSubtract(area.GetBottom(), 1))
{
}

bool ClipLine(CLineEnd& from, CLineEnd& to, const CPixelLimits& limits, EClipPrecision precision)
{
    for (int move = 0; move <= maxMoves && IsFinite(from) && IsFinite(to); ++move)
    {
        const unsigned fromCode = GetOutcode(from, limits);
        const unsigned toCode = GetOutcode(to, limits);
        if (fromCode == 0 && toCode == 0)
        {
            return true;
        }
        if (fromCode & toCode)
        {
            return false;
        }
        CLineEnd& outside = fromCode ? from : to;
        outside = CrossEdge(from, to, fromCode ? fromCode : toCode, limits, precision);
    }
    return false;
}

} // namespace Nuvrel::Graphics
