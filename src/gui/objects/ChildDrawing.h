#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "graphics/surfaces/Region.h"
#include "gui/Geometry.h"
#include "gui/objects/Object.h"

namespace Nuvrel::GUI
{

/// Calls `draw` with the part of the parent's region that falls on the child, unless there is none. For that time the
/// origin of the surface is the child's corner, and the region is in the child's coordinates. `parts` are those of the
/// region, which is taken apart once for all children.
template <class Draw>
void DrawChild(const IObject& child, Graphics::IDrawSurface& surface, const Graphics::CRegionParts& parts, Draw draw)
{
    // Most children lie outside a small repaint, and are turned away without making a region.
    const C2DPoint corner = child.GetPosition();
    if (!MayReach(corner, parts.GetBounds()))
    {
        return;
    }
    const C2DRectangle area(corner, child.GetSize());
    if (C2DRectangle::Intersection(area, parts.GetBounds()).IsEmpty())
    {
        return;
    }
    Graphics::CSimple2DRegion childRegion = parts.Cut(area);
    if (!childRegion.IsEmpty())
    {
        const C2DVector offset = ToVector(corner);
        childRegion.Offset(-offset);
        surface.OffsetOrigin(offset);
        draw(childRegion);
        surface.OffsetOrigin(-offset);
    }
}

} // namespace Nuvrel::GUI
