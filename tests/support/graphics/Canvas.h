#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "support/graphics/Picture.h"

namespace Nuvrel::Testing
{

/// A 32-bit bitmap with a surface open on it, like the buffer of a window.
class CCanvas
{
public:
    explicit CCanvas(const Core::C2DSize& size, ARGB fill = 0)
        : bitmap(CPicture(size, fill).CreateBitmap()), surface(bitmap->CreateDrawSurface())
    {
    }

    Graphics::IDrawSurface& operator*() { return *surface; }
    Graphics::IDrawSurface* operator->() { return surface.get(); }

    /// What has been drawn so far.
    CPicture GetPicture() const { return CPicture::Of(*bitmap); }

private:
    std::unique_ptr<Graphics::ISharedBitmap> bitmap;
    std::unique_ptr<Graphics::IDrawSurface> surface;
};

/// What a drawing object paints over a plain background of its own size.
inline CPicture Render(Graphics::I2DGraphics& graphics, ARGB background = 0,
                       const Graphics::ISimple2DRegion* region = nullptr)
{
    CCanvas canvas(graphics.GetSize(), background);
    graphics.Draw(*canvas, region);
    return canvas.GetPicture();
}

} // namespace Nuvrel::Testing
