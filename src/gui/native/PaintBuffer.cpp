#include "gui/native/PaintBuffer.h"

#include "graphics/gdi/Conversions.h"

namespace Nuvrel::GUI
{

using namespace Graphics;

namespace
{

/// The mode is one of CombineRgn.
void Combine(ISimple2DRegion& region, const ISimple2DRegion& other, int mode)
{
    CombineRgn(region.GetHandle(), region.GetHandle(), other.GetHandle(), mode);
}

void RenderClipped(IDrawSurface& surface, const ISimple2DRegion& region, const CPaintBuffer::Renderer& render)
{
    if (!region.IsEmpty())
    {
        const CScopedSurfaceState state(surface);
        ClipToRegion(surface, region);
        render(surface, region);
    }
}

} // namespace

void CPaintBuffer::SetType(EOffscreenType newType)
{
    if (std::exchange(type, newType) != newType)
    {
        Release();
    }
}

void CPaintBuffer::Invalidate(const C2DRectangle& area)
{
    if (pending)
    {
        Combine(*pending, CSimple2DRegion(C2DRectangle::Intersection(area, {C2DPoint(), bufferSize})), RGN_OR);
    }
}

void CPaintBuffer::Release()
{
    dib.reset();
    deviceBitmap.reset();
    pending.reset();
}

void CPaintBuffer::Paint(IDrawSurface& window, const C2DSize& clientSize, const ISimple2DRegion& region,
                         const Renderer& render)
{
    const auto offscreen = OpenOffscreen(window, clientSize);
    if (!offscreen)
    {
        RenderClipped(window, region, render);
        return;
    }

    // Settled before rendering, so that what is invalidated meanwhile stays out of date.
    const auto outOfDate = region.Clone();
    Combine(*outOfDate, *pending, RGN_AND);
    Combine(*pending, region, RGN_DIFF);
    RenderClipped(*offscreen, *outOfDate, render);

    for (const C2DRectangle& area : region.GetRectangles())
    {
        window.DrawSurface(*offscreen, area.GetOrigin(), area.GetOrigin(), area.GetSize());
    }
}

std::unique_ptr<IDrawSurface> CPaintBuffer::OpenOffscreen(const IDrawSurface& window, const C2DSize& size)
{
    EnsureOffscreen(window, size);
    if (dib)
    {
        return dib->CreateDrawSurface(&window);
    }
    return deviceBitmap ? deviceBitmap->CreateDrawSurface(&window) : nullptr;
}

void CPaintBuffer::EnsureOffscreen(const IDrawSurface& window, const C2DSize& size)
{
    if (pending && bufferSize == size)
    {
        return;
    }
    switch (type)
    {
    case EOffscreenType::DeviceBitmap:
        deviceBitmap.emplace(size, &window);
        break;
    case EOffscreenType::DIB:
        dib.emplace(size);
        break;
    default:
        return;
    }
    bufferSize = size;
    pending.emplace(C2DRectangle(C2DPoint(), size));
}

void ClipToRegion(IDrawSurface& surface, const ISimple2DRegion& region)
{
    const auto onDevice = region.Clone();
    onDevice->Offset(surface.GetOrigin());
    ExtSelectClipRgn(surface.GetHDC(), onDevice->GetHandle(), RGN_AND);
}

} // namespace Nuvrel::GUI
