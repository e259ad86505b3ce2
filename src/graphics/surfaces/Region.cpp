/*
 * Wraps GDI regions: it builds them from rectangles, combines them, and reads back their bounds or
 * their single rectangles. Changes are made in place on the held handle, while queries that need a
 * combination work on a temporary region. Emptiness is judged by the bounding box, and a failed
 * read gives an empty result.
 */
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
    // The call returns 0 if the buffer is too small. The header takes 32 bytes and each rectangle
    // 16, so the local buffer has 32 + 16 * 16 = 288 bytes; a region of 17 rectangles needs 304
    // and goes on to the allocation below.
    if (GetRegionData(region, sizeof few, data) == 0)
    {
        // Without a buffer the call returns the number of bytes needed, or 0 on failure.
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

CSimple2DRegion::CSimple2DRegion(const C2DRectangle& area) : handle(CreateRectangleRegion(area)) {}

CSimple2DRegion::CSimple2DRegion(HRGN region, EHandleOwnership ownership) : handle(region, {ownership}) {}

C2DRectangle CSimple2DRegion::GetBoundingRect() const
{
    return GetRegionBox(GetHandle());
}

bool CSimple2DRegion::IsEmpty() const
{
    return IsRegionEmpty(GetHandle());
}

std::unique_ptr<ISimple2DRegion> CSimple2DRegion::Clone() const
{
    // CombineRgn needs a destination region that exists already, so the copy starts as an empty
    // one.
    auto copy = std::make_unique<CSimple2DRegion>();
    CombineRgn(copy->GetHandle(), GetHandle(), nullptr, RGN_COPY);
    return copy;
}

void CSimple2DRegion::Intersect(const C2DRectangle& area)
{
    // GDI allows the destination to be a source as well. The temporary region lives until the
    // whole call has returned.
    CombineRgn(GetHandle(), GetHandle(), CSimple2DRegion(area).GetHandle(), RGN_AND);
}

void CSimple2DRegion::Offset(const C2DVector& offset)
{
    OffsetRgn(GetHandle(), offset.x, offset.y);
}

C2DRectangle CSimple2DRegion::GetIntersectionBox(const C2DRectangle& area) const
{
    // The temporary region is also the destination, so this region stays unchanged.
    const CSimple2DRegion common(area);
    const bool combined = CombineRgn(common.GetHandle(), common.GetHandle(), GetHandle(), RGN_AND) != ERROR;
    return combined ? common.GetBoundingRect() : C2DRectangle();
}

std::vector<C2DRectangle> CSimple2DRegion::GetRectangles() const
{
    return ReadRectangles(GetHandle());
}

bool IsRegionEmpty(HRGN region)
{
    // GetRegionBox turns an error into the default rectangle, which is why an invalid handle
    // counts as empty.
    return GetRegionBox(region).IsEmpty();
}

} // namespace Nuvrel::Graphics
