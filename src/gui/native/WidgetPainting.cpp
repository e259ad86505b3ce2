#include "gui/native/WidgetPainting.h"

#include "gui/objects/ChildDrawing.h"

namespace Nuvrel::GUI
{

using namespace Graphics;

namespace
{

/// Paints the children from the bottom up, and stops short of the given one.
void PaintChildren(const IWidget& parent, const IWidget* stop, IDrawSurface& surface, const ISimple2DRegion& region)
{
    const auto children = parent.GetChildren();
    for (children->Last(); !children->IsEnd() && children->GetCurrent() != stop; children->Previous())
    {
        if (IWidget& child = *children->GetCurrent(); child.IsVisible())
        {
            DrawChild(child, surface, region, [&](const ISimple2DRegion& part) { PaintTree(child, surface, part); });
        }
    }
}

void PaintBackdrop(const IWidget& widget, IWidget& parent, IDrawSurface& surface, const ISimple2DRegion& region)
{
    const C2DVector offset = ToVector(widget.GetPosition());
    const auto regionInParent = region.Clone();
    regionInParent->Offset(offset);

    const CScopedSurfaceState state(surface);
    surface.OffsetOrigin(-offset);
    PaintWithBackdrop(parent, surface, *regionInParent);
    PaintChildren(parent, &widget, surface, *regionInParent);
}

} // namespace

void PaintWithBackdrop(IWidget& widget, IDrawSurface& surface, const ISimple2DRegion& region)
{
    if (IWidget* const parent = widget.IsTransparent() ? widget.GetParent() : nullptr)
    {
        PaintBackdrop(widget, *parent, surface, region);
    }
    widget.GetDrawer().Draw(surface, &region);
}

void PaintTree(IWidget& widget, IDrawSurface& surface, const ISimple2DRegion& region)
{
    widget.GetDrawer().Draw(surface, &region);
    PaintChildren(widget, nullptr, surface, region);
}

} // namespace Nuvrel::GUI
