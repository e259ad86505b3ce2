#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "graphics/surfaces/Region.h"
#include "gui/objects/Object.h"

namespace Nuvrel::GUI
{

/// Calls `draw` with the part of the parent's region that falls on the child, unless there is none. For that time the
/// origin of the surface is the child's corner, and the region is in the child's coordinates. `bounds` is the bounding
/// rectangle of the region, which the system is asked for once for all children.
template <class Draw>
void DrawChild(const IObject& child, Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& region,
               const C2DRectangle& bounds, Draw draw)
{
    const C2DRectangle area(child.GetPosition(), child.GetSize());

    // Most children lie outside a small repaint, and are turned away without making a region.
    if (C2DRectangle::Intersection(area, bounds).IsEmpty())
    {
        return;
    }
    const C2DVector offset = ToVector(area.GetOrigin());
    Graphics::CSimple2DRegion childRegion = Graphics::MakeIntersection(region, area);
    childRegion.Offset(-offset);
    if (!childRegion.IsEmpty())
    {
        surface.OffsetOrigin(offset);
        draw(childRegion);
        surface.OffsetOrigin(-offset);
    }
}

} // namespace Nuvrel::GUI
