#include "foundation/geometry/2DRectangle.h"

#include <algorithm>

namespace Nuvrel::Core
{
namespace
{
/// What a rectangle covers along one axis.
struct Interval
{
    int start;
    int length;

    int GetEnd() const { return SaturatingAdd(start, length); }
    bool Covers(const Interval& other) const { return start <= other.start && GetEnd() >= other.GetEnd(); }
};

Interval Columns(const C2DRectangle& rectangle)
{
    return {rectangle.x, rectangle.width};
}

Interval Rows(const C2DRectangle& rectangle)
{
    return {rectangle.y, rectangle.height};
}

C2DRectangle Combine(const Interval& columns, const Interval& rows)
{
    return {columns.start, rows.start, std::max(columns.length, 0), std::max(rows.length, 0)};
}

Interval Between(int start, int end)
{
    return {start, SaturatingSubtract(end, start)};
}

Interval Overlap(const Interval& a, const Interval& b)
{
    return Between(std::max(a.start, b.start), std::min(a.GetEnd(), b.GetEnd()));
}

Interval Hull(const Interval& a, const Interval& b)
{
    return Between(std::min(a.start, b.start), std::max(a.GetEnd(), b.GetEnd()));
}

Interval Forward(const Interval& interval)
{
    return interval.length < 0 ? Between(interval.GetEnd(), interval.start) : interval;
}

/// What is left of `interval` when `cut` takes one of its ends; all of it when `cut` reaches neither.
Interval Trim(const Interval& interval, const Interval& cut)
{
    if (cut.start <= interval.start)
        return Between(std::max(interval.start, cut.GetEnd()), interval.GetEnd());
    if (cut.GetEnd() >= interval.GetEnd())
        return Between(interval.start, std::min(interval.GetEnd(), cut.start));
    return interval;
}
} // namespace

C2DRectangle::C2DRectangle(const C2DPoint& first, const C2DPoint& last) : x(first.x), y(first.y)
{
    const C2DVector extent = (last - first) + C2DVector(1, 1);
    width = extent.x;
    height = extent.y;
}

bool C2DRectangle::Contains(const C2DPoint& point) const
{
    return point.x >= x && point.x < GetRight() && point.y >= y && point.y < GetBottom();
}

C2DRectangle C2DRectangle::Intersection(const C2DRectangle& a, const C2DRectangle& b)
{
    return Combine(Overlap(Columns(a), Columns(b)), Overlap(Rows(a), Rows(b)));
}

void C2DRectangle::Normalize()
{
    *this = Combine(Forward(Columns(*this)), Forward(Rows(*this)));
}

void C2DRectangle::Union(const C2DRectangle& other)
{
    *this = Combine(Hull(Columns(*this), Columns(other)), Hull(Rows(*this), Rows(other)));
}

void C2DRectangle::Subtract(const C2DRectangle& other)
{
    Interval columns = Columns(*this);
    Interval rows = Rows(*this);
    if (Columns(other).Covers(columns))
        rows = Trim(rows, Rows(other));
    else if (Rows(other).Covers(rows))
        columns = Trim(columns, Columns(other));
    *this = Combine(columns, rows);
}
} // namespace Nuvrel::Core
