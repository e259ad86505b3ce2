#pragma once

#include "graphics/images/DIBBitmap.h"
#include "graphics/surfaces/Offscreen.h"
#include "gui/objects/Widget.h"

#include <functional>
#include <memory>
#include <optional>

namespace Nuvrel::GUI
{

/// Keeps the picture of a window between paints, so that only what has changed is rendered again.
class CPaintBuffer
{
public:
    /// Renders a region into a surface that is clipped to it.
    using Renderer = std::function<void(Graphics::IDrawSurface&, const Graphics::ISimple2DRegion&)>;

    /// The bitmap of another type is dropped, and the new one made at the next paint.
    void SetType(EOffscreenType newType);

    /// Notes that a part of the picture is out of date.
    void Invalidate(const C2DRectangle& area);

    /// Drops the picture.
    void Release();

    /// Brings the region up to date and copies it to the window. Without a buffer it renders straight to the window.
    void Paint(Graphics::IDrawSurface& window, const C2DSize& clientSize, const Graphics::ISimple2DRegion& region,
               const Renderer& render);

private:
    /// A surface over the bitmap for one paint, or null without a buffer.
    std::unique_ptr<Graphics::IDrawSurface> OpenOffscreen(const Graphics::IDrawSurface& window, const C2DSize& size);
    void EnsureOffscreen(const Graphics::IDrawSurface& window, const C2DSize& size);

    EOffscreenType type = EOffscreenType::None;
    C2DSize bufferSize;
    std::optional<Graphics::CDIBBitmap> dib;
    std::optional<Graphics::CDDBOffscreen> deviceBitmap;
    std::optional<Graphics::CSimple2DRegion> pending; // What is out of date; there is one while there is a bitmap.
};

/// Narrows the clip of a surface to a region given in the surface's coordinates.
void ClipToRegion(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& region);

} // namespace Nuvrel::GUI
