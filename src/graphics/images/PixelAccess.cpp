/*
 * Reads and writes single pixels through GDI, converting between COLORREF and the colour type.
 */
#include "graphics/images/PixelAccess.h"

#include "graphics/gdi/Conversions.h"

namespace Nuvrel::Graphics
{

CRGBColor CPixelAccess::GetPixel(const C2DPoint& point) const
{
    return FromColorRef(::GetPixel(context, point.x, point.y));
}

void CPixelAccess::SetPixel(const C2DPoint& point, const CRGBColor& color)
{
    ::SetPixel(context, point.x, point.y, ToColorRef(color));
}

CSysBitmapPixelAccess::CSysBitmapPixelAccess(std::unique_ptr<IDrawSurface> bitmapSurface)
    : CPixelAccess(bitmapSurface->GetHDC()), surface(std::move(bitmapSurface))
{
}

} // namespace Nuvrel::Graphics
