/*
 * Makes GDI bitmaps to paint into and the surfaces that draw on them. The bitmap sits in a handle
 * record, its size is read back from the bitmap itself, and a surface takes over a memory context
 * created for it. Resizing swaps the bitmap, so a surface on the old one must be gone by then.
 */
#include "graphics/surfaces/Offscreen.h"

#include "graphics/gdi/BitmapHandle.h"
#include "graphics/surfaces/GdiSurface.h"

namespace Nuvrel::Graphics
{

namespace
{

/// The surface of an offscreen: all GDI, whatever kind of bitmap the offscreen holds.
using COffscreenSurface = CDrawSurface;

TGdiObject<HBITMAP> CreateDeviceBitmap(const C2DSize& size, const IDrawSurface* compatible)
{
    if (size.IsEmpty())
    {
        return nullptr;
    }
    if (compatible)
    {
        return TGdiObject<HBITMAP>(CreateCompatibleBitmap(compatible->GetHDC(), size.width, size.height));
    }

    // The screen's context lends its pixel format and must be given back; the bitmap does not
    // depend on it afterwards.
    const HDC screen = GetDC(nullptr);
    TGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, size.width, size.height));
    ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

void COffscreen::SetHandle(TGdiObject<HBITMAP> bitmap)
{
    record = CSharedHandleRecord(std::move(bitmap));
}

C2DSize COffscreen::GetSize() const
{
    return GetBitmapSize(GetHandle());
}

std::unique_ptr<IDrawSurface> COffscreen::CreateDrawSurface(const IDrawSurface* compatible)
{
    DeviceContext context = CreateMemoryContext(GetHandle(), GetCompatibleContext(compatible));
    return context ? std::make_unique<COffscreenSurface>(std::move(context)) : nullptr;
}

CDDBOffscreen::CDDBOffscreen(const C2DSize& size, const IDrawSurface* compatible)
    : COffscreen(CreateDeviceBitmap(size, compatible))
{
}

void CDDBOffscreen::SetSize(const C2DSize& size, const IDrawSurface* compatible)
{
    // With an equal size the old bitmap stays, even if a different compatible surface is given.
    if (size != GetSize())
    {
        SetHandle(CreateDeviceBitmap(size, compatible));
    }
}

} // namespace Nuvrel::Graphics
