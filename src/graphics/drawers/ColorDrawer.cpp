/*
 * Paints the requested part, or the whole object, in one background colour.
 */
#include "graphics/drawers/ColorDrawer.h"

namespace Nuvrel::Graphics
{

void CColorDrawer::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    surface.SetBackgroundColor(color);
    surface.FillRectangle(GetDrawArea(region));
}

} // namespace Nuvrel::Graphics
