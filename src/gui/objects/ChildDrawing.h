#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "graphics/surfaces/Region.h"
#include "gui/objects/Object.h"

namespace Nuvrel::GUI
{

/// Calls `draw` with the part of the parent's region that falls on the child, unless there is none. For that time the
/// origin of the surface is the child's corner, and the region is in the child's coordinates.
template <class Draw>
void DrawChild(const IObject& child, Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& region,
               Draw draw)
{
    const C2DVector offset = ToVector(child.GetPosition());
    const auto childRegion = region.Clone();
    childRegion->Offset(-offset);
    childRegion->Intersect(C2DRectangle(C2DPoint(), child.GetSize()));
    if (!childRegion->IsEmpty())
    {
        surface.OffsetOrigin(offset);
        draw(*childRegion);
        surface.OffsetOrigin(-offset);
    }
}

} // namespace Nuvrel::GUI
