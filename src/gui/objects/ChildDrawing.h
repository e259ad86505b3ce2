#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "graphics/surfaces/Region.h"
#include "gui/Geometry.h"
#include "gui/objects/Object.h"

namespace Nuvrel::GUI
{

/// Calls `draw` with the part of the parent's region that falls on the child, unless there is none. For that time the
/// origin of the surface is the child's corner, and the region is in the child's coordinates. `shape` is that of the
/// region, which the system is asked for once for all children.
template <class Draw>
void DrawChild(const IObject& child, Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& region,
               const Graphics::CRegionShape& shape, Draw draw)
{
    const C2DRectangle area(child.GetPosition(), child.GetSize());

    // Most children lie outside a small repaint, and are turned away without making a region.
    const C2DRectangle common = C2DRectangle::Intersection(area, shape.bounds);
    if (common.IsEmpty())
    {
        return;
    }
    const C2DVector offset = ToVector(area.GetOrigin());
    const auto cut = [&] {
        // What a rectangle leaves of the child is known without asking the system.
        if (shape.isRectangle)
        {
            return Graphics::CSimple2DRegion(Moved(common, -offset));
        }
        Graphics::CSimple2DRegion part = Graphics::MakeIntersection(region, area);
        part.Offset(-offset);
        return part;
    };
    const Graphics::CSimple2DRegion childRegion = cut();
    if (shape.isRectangle || !childRegion.IsEmpty())
    {
        surface.OffsetOrigin(offset);
        draw(childRegion);
        surface.OffsetOrigin(-offset);
    }
}

} // namespace Nuvrel::GUI
