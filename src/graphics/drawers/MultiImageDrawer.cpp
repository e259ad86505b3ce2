/*
 * Draws the chosen catalog frame with its top left corner at the object's origin.
 */
#include "graphics/drawers/MultiImageDrawer.h"

namespace Nuvrel::Graphics
{

void CMultiImageDrawer::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    const C2DRectangle area = GetDrawArea(region);
    catalog.DrawPart(index, surface, area, area.GetOrigin());
}

} // namespace Nuvrel::Graphics
