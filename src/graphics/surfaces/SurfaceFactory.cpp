/*
 * Chooses the kind of surface for a device context or bitmap. A context with a DIB section gets a
 * software surface, by bit depth where one exists, and any other falls back to plain GDI.
 */
#include "graphics/surfaces/SurfaceFactory.h"

#include "graphics/surfaces/DIBSurface.h"

namespace Nuvrel::Graphics
{

std::unique_ptr<IAdaptedDrawSurface> CreateDrawSurfaceFromDC(HDC context, EHandleOwnership ownership)
{
    if (!context)
    {
        return nullptr;
    }
    if (auto surface = CreateDIBDrawSurface(context, ownership))
    {
        return surface;
    }
    return std::make_unique<CDrawSurface>(context, ownership);
}

std::unique_ptr<IAdaptedDrawSurface> CreateDIBDrawSurface(HDC context, EHandleOwnership ownership)
{
    // This check comes before ownership is taken, so that after a null result the caller can still
    // use the context, as CreateDrawSurfaceFromDC does.
    const HBITMAP bitmap = GetSelectedDIB(context);
    if (!bitmap)
    {
        return nullptr;
    }

    // The context is moved only if there is a software surface for the depth.
    DeviceContext held(context, {ownership});
    if (auto surface = CreateForBitDepth<IAdaptedDrawSurface, TDIBSurface>(GetBitmapBitDepth(bitmap), std::move(held)))
    {
        return surface;
    }
    return std::make_unique<CBitmapSurface>(std::move(held));
}

std::unique_ptr<IAdaptedDrawSurface> CreateBitmapDrawSurface(const IBitmap& bitmap, const IDrawSurface* compatible)
{
    if (!bitmap.GetBits())
    {
        return nullptr;
    }
    // The released context passes to the surface, which owns it by default.
    return CreateDrawSurfaceFromDC(CreateMemoryContext(bitmap.GetHandle(), GetCompatibleContext(compatible)).release());
}

} // namespace Nuvrel::Graphics
