#include "graphics/drawers/2DRectangleGraphics.h"

namespace Nuvrel::Graphics
{

void C2DRectangleGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion*)
{
    // An outline with one side of 0 would be painted outside the area that gets repainted.
    if (GetSize().IsEmpty())
    {
        return;
    }

    surface.SetTransparent(true);
    surface.SetColor(color);
    surface.SetPenStyle(penStyle);
    surface.DrawRectangle(GetBounds());
}

} // namespace Nuvrel::Graphics
