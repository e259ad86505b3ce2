/*
 * Works out where window-less widgets lie, what of them shows and which one is under a point.
 * Positions are relative to the parent, so a walk up or down the tree shifts the coordinates at
 * each level. Later children lie above earlier ones: the search for cover looks at the siblings
 * that follow, and the mouse search starts at the last child.
 */
#include "gui/light/LightWidgetGeometry.h"

#include "gui/handles/ObjectHelpers.h"

namespace Nuvrel::GUI
{

namespace
{

/// Cuts from the area what the widget hides of it, within the clip if there is one, else within the widget's own place.
/// The area and the clip are in the coordinates of the widget's parent.
C2DRectangle SubtractCover(ILightWidget& widget, C2DRectangle area, const C2DRectangle* clip)
{
    const C2DPoint corner = widget.GetPosition();
    // Decided from the corner and the flag alone, before the size is asked for.
    if (!MayReach(corner, area) || !widget.GetVisible())
    {
        return area;
    }
    const C2DRectangle place(corner, widget.GetSize());
    // The clip keeps a child that sticks out of its parent from hiding anything outside it.
    const C2DRectangle cover = C2DRectangle::Intersection(place, clip ? *clip : place);
    if (C2DRectangle::Intersection(cover, area).IsEmpty())
    {
        return area;
    }
    if (!widget.IsTransparent())
    {
        area.Subtract(cover);
        return area;
    }

    // A widget that is blended as one picture lets the background through even where its children are opaque.
    if (widget.GetOpacity() < 1.0f || widget.IsCacheEnabled())
    {
        return area;
    }
    // A see-through widget may still have opaque children. The area is moved into the widget's
    // coordinates for them and back afterwards: with the corner at (20, 10), a point (30, 10)
    // becomes (10, 0).
    const C2DVector offset = ToVector(corner);
    const C2DRectangle inside = Moved(cover, -offset);
    area.Offset(-offset);
    const auto children = widget.GetChildren();
    for (children->First(); !children->IsEnd(); children->Next())
    {
        area = SubtractCover(*children->GetCurrent(), area, &inside);
    }
    return Moved(area, offset);
}

} // namespace

C2DRectangle GetLightWidgetRect(const ILightWidget& widget)
{
    return {widget.GetPosition(), widget.GetSize()};
}

C2DPoint AddLightWidgetPosition(const ILightWidget& widget, const C2DPoint& point)
{
    const IWidget* const host = widget.GetHostWidget();
    return host ? ObjectClientToScreen(*host, point + ToVector(widget.GetAbsolutePosition())) : point;
}

C2DPoint GetLightWidgetScreenPosition(const ILightWidget& widget)
{
    return AddLightWidgetPosition(widget, {});
}

C2DRectangle GetLightWidgetVisibleRect(const ILightWidget& widget)
{
    C2DRectangle visible = GetLightWidgetRect(widget);
    for (const ILightWidget* ancestor = widget.GetParent(); ancestor; ancestor = ancestor->GetParent())
    {
        // A 20 wide widget at x 90, in a parent at x 5 that is 100 wide, first spans 95 to 115 and
        // is then cut at 105.
        visible.Offset(ToVector(ancestor->GetPosition()));
        visible = C2DRectangle::Intersection(visible, GetLightWidgetRect(*ancestor));
    }
    return visible;
}

C2DRectangle SubtractWidgetsAbove(const ILightWidget& widget, C2DRectangle area)
{
    ILightWidget* const parent = widget.GetParent();
    if (!parent)
    {
        return area;
    }

    const auto siblings = parent->GetChildren();
    bool above = false;
    for (siblings->First(); !siblings->IsEnd() && !area.IsEmpty(); siblings->Next())
    {
        ILightWidget& sibling = *siblings->GetCurrent();
        if (above)
        {
            area = SubtractCover(sibling, area, nullptr);
        }
        // Set after the test, so that the widget does not cut its own area.
        above = above || &sibling == &widget;
    }
    return area;
}

ILightWidget* FindWidgetAt(ILightWidget& widget, const C2DPoint& point)
{
    // IsVisible also needs a visible host, so nothing is found in a tree without one.
    if (!widget.IsVisible())
    {
        return nullptr;
    }

    const auto children = widget.GetChildren();
    for (children->Last(); !children->IsEnd(); children->Previous())
    {
        ILightWidget& child = *children->GetCurrent();
        if (!GetLightWidgetRect(child).Contains(point))
        {
            continue;
        }
        if (ILightWidget* const found = FindWidgetAt(child, point - ToVector(child.GetPosition())))
        {
            return found;
        }
    }
    // Reached when no child takes the point. A disabled widget does not take it either, though its
    // children have been asked.
    return widget.IsEnabled() && widget.GetMouseSensitive() && widget.HitTest(point) ? &widget : nullptr;
}

} // namespace Nuvrel::GUI
