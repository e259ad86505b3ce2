/*
 * Keeps an adapter over the DIB section selected into the context, and drops its handle before the
 * context goes.
 */
#include "graphics/surfaces/BitmapSurface.h"

namespace Nuvrel::Graphics
{

CBitmapSurface::CBitmapSurface(DeviceContext context)
    : CDrawSurface(std::move(context)), bitmap(GetSelectedDIB(CDrawSurface::GetHDC()))
{
}

CBitmapSurface::~CBitmapSurface()
{
    bitmap.DetachHandle();
}

HDC CBitmapSurface::DetachHDC()
{
    bitmap.DetachHandle();
    return CDrawSurface::DetachHDC();
}

} // namespace Nuvrel::Graphics
