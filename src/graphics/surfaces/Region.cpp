#include "graphics/surfaces/Region.h"

#include "graphics/gdi/Conversions.h"

#include <cstddef>
#include <span>

namespace Nuvrel::Graphics
{

namespace
{

C2DRectangle GetRegionBox(HRGN region)
{
    RECT box{};
    return GetRgnBox(region, &box) == ERROR ? C2DRectangle() : FromNativeRect(box);
}

HRGN CreateRectangleRegion(const C2DRectangle& area)
{
    // GDI would turn a rectangle of negative size around.
    const RECT bounds = area.IsEmpty() ? RECT{} : ToNativeRect(area);
    return CreateRectRgnIndirect(&bounds);
}

/// What is kept without the system: rectangles whose edges lie far inside the range of `int`, so that the arithmetic
/// of either side is exact and both agree. Beyond it the system decides, as it always has.
std::optional<C2DRectangle> AsOwnRectangle(const C2DRectangle& area)
{
    constexpr int limit = 1 << 27;
    if (area.IsEmpty())
    {
        return C2DRectangle();
    }
    if (area.x > -limit && area.y > -limit && area.GetRight() < limit && area.GetBottom() < limit)
    {
        return area;
    }
    return std::nullopt;
}

/// The intersection of two rectangles as a region has it: all zero when empty.
C2DRectangle IntersectAsRegion(const C2DRectangle& own, const C2DRectangle& area)
{
    const C2DRectangle common = C2DRectangle::Intersection(own, area);
    return common.IsEmpty() ? C2DRectangle() : common;
}

/// The rectangles of a region as the system lists them.
std::vector<C2DRectangle> ReadRectangles(HRGN region)
{
    // Most regions that are painted are a few rectangles, and are read in one call without an allocation.
    constexpr std::size_t fewRectangles = 16;
    struct CFewRectangles
    {
        RGNDATAHEADER header;
        RECT rectangles[fewRectangles];
    } few{};
    static_assert(offsetof(CFewRectangles, rectangles) == offsetof(RGNDATA, Buffer));
    std::vector<std::byte> more;
    auto* data = reinterpret_cast<RGNDATA*>(&few);
    if (GetRegionData(region, sizeof few, data) == 0)
    {
        const DWORD byteCount = GetRegionData(region, 0, nullptr);
        more.resize(byteCount);
        data = reinterpret_cast<RGNDATA*>(more.data());
        if (byteCount == 0 || GetRegionData(region, byteCount, data) == 0)
        {
            return {};
        }
    }

    const std::span areas(reinterpret_cast<const RECT*>(data->Buffer), data->rdh.nCount);
    std::vector<C2DRectangle> rectangles;
    rectangles.reserve(areas.size());
    for (const RECT& area : areas)
    {
        rectangles.push_back(FromNativeRect(area));
    }
    return rectangles;
}

} // namespace

CSimple2DRegion::CSimple2DRegion(const C2DRectangle& area) : rectangle(AsOwnRectangle(area))
{
    if (!rectangle)
    {
        handle.reset(CreateRectangleRegion(area));
    }
}

CSimple2DRegion::CSimple2DRegion(HRGN region, EHandleOwnership ownership) : handle(region, {ownership}) {}

HRGN CSimple2DRegion::GetHandle() const
{
    if (rectangle)
    {
        handle.reset(CreateRectangleRegion(*rectangle));
        rectangle.reset();
    }
    return handle.get();
}

C2DRectangle CSimple2DRegion::GetBoundingRect() const
{
    return rectangle ? *rectangle : GetRegionBox(GetHandle());
}

bool CSimple2DRegion::IsEmpty() const
{
    return rectangle ? rectangle->IsEmpty() : IsRegionEmpty(GetHandle());
}

std::unique_ptr<ISimple2DRegion> CSimple2DRegion::Clone() const
{
    if (rectangle)
    {
        return std::make_unique<CSimple2DRegion>(*rectangle);
    }
    auto copy = std::make_unique<CSimple2DRegion>();
    CombineRgn(copy->GetHandle(), GetHandle(), nullptr, RGN_COPY);
    return copy;
}

void CSimple2DRegion::Intersect(const C2DRectangle& area)
{
    if (rectangle)
    {
        *rectangle = IntersectAsRegion(*rectangle, area);
        return;
    }
    CombineRgn(GetHandle(), GetHandle(), CSimple2DRegion(area).GetHandle(), RGN_AND);
}

void CSimple2DRegion::Offset(const C2DVector& offset)
{
    // An empty region stays where it is, all zero.
    if (rectangle && rectangle->IsEmpty())
    {
        return;
    }
    if (rectangle)
    {
        C2DRectangle moved = *rectangle;
        moved.Offset(offset);
        if (AsOwnRectangle(moved))
        {
            rectangle = moved;
            return;
        }
    }
    OffsetRgn(GetHandle(), offset.x, offset.y);
}

C2DRectangle CSimple2DRegion::GetIntersectionBox(const C2DRectangle& area) const
{
    if (rectangle)
    {
        return IntersectAsRegion(*rectangle, area);
    }
    const CSimple2DRegion common(area);
    const bool combined = CombineRgn(common.GetHandle(), common.GetHandle(), GetHandle(), RGN_AND) != ERROR;
    return combined ? common.GetBoundingRect() : C2DRectangle();
}

std::vector<C2DRectangle> CSimple2DRegion::GetRectangles() const
{
    if (rectangle)
    {
        return rectangle->IsEmpty() ? std::vector<C2DRectangle>() : std::vector{*rectangle};
    }
    return ReadRectangles(GetHandle());
}

bool IsRegionEmpty(HRGN region)
{
    return GetRegionBox(region).IsEmpty();
}

CSimple2DRegion MakeIntersection(const ISimple2DRegion& region, const C2DRectangle& area)
{
    CSimple2DRegion part(area);
    CombineRgn(part.GetHandle(), part.GetHandle(), region.GetHandle(), RGN_AND);
    return part;
}

CRegionParts::CRegionParts(const ISimple2DRegion& region) : region(region), rectangles(region.GetRectangles())
{
    if (rectangles.empty())
    {
        unread = !region.IsEmpty();
        bounds = unread ? region.GetBoundingRect() : C2DRectangle();
        return;
    }
    bounds = rectangles.front();
    for (const C2DRectangle& part : rectangles)
    {
        bounds.Union(part);
    }
}

CSimple2DRegion CRegionParts::Cut(const C2DRectangle& area) const
{
    // The rectangles of a region do not overlap, so the common part of the only one that the area meets is all of it.
    const C2DRectangle* met = nullptr;
    for (const C2DRectangle& part : rectangles)
    {
        if (!C2DRectangle::Intersection(part, area).IsEmpty())
        {
            if (met)
            {
                return MakeIntersection(region, area);
            }
            met = &part;
        }
    }
    if (unread)
    {
        return MakeIntersection(region, area);
    }
    return CSimple2DRegion(met ? C2DRectangle::Intersection(*met, area) : C2DRectangle());
}

} // namespace Nuvrel::Graphics
