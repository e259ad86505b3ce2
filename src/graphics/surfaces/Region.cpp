#include "graphics/surfaces/Region.h"

#include "graphics/gdi/Conversions.h"

namespace Nuvrel::Graphics
{

namespace
{

C2DRectangle GetRegionBox(HRGN region)
{
    RECT box{};
    return GetRgnBox(region, &box) == ERROR ? C2DRectangle() : FromNativeRect(box);
}

} // namespace

CSimple2DRegion::CSimple2DRegion(const C2DRectangle& area)
{
    // GDI would turn a rectangle of negative size around.
    const RECT bounds = area.IsEmpty() ? RECT{} : ToNativeRect(area);
    handle.reset(CreateRectRgnIndirect(&bounds));
}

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
    auto copy = std::make_unique<CSimple2DRegion>();
    CombineRgn(copy->GetHandle(), GetHandle(), nullptr, RGN_COPY);
    return copy;
}

void CSimple2DRegion::Intersect(const C2DRectangle& area)
{
    CombineRgn(GetHandle(), GetHandle(), CSimple2DRegion(area).GetHandle(), RGN_AND);
}

void CSimple2DRegion::Offset(const C2DVector& offset)
{
    OffsetRgn(GetHandle(), offset.x, offset.y);
}

C2DRectangle CSimple2DRegion::GetIntersectionBox(const C2DRectangle& area) const
{
    const CSimple2DRegion common(area);
    const bool combined = CombineRgn(common.GetHandle(), common.GetHandle(), GetHandle(), RGN_AND) != ERROR;
    return combined ? common.GetBoundingRect() : C2DRectangle();
}

bool IsRegionEmpty(HRGN region)
{
    return GetRegionBox(region).IsEmpty();
}

} // namespace Nuvrel::Graphics
