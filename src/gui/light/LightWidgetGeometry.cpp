#include "gui/light/LightWidgetGeometry.h"

#include "gui/handles/ObjectHelpers.h"

#include <algorithm>
#include <iterator>

namespace Nuvrel::GUI
{

namespace
{

/// Whether the opaque children of a transparent widget hide what lies behind it. One that is blended as one picture
/// lets the background through even there.
bool ShowsChildCovers(const ILightWidget& widget)
{
    return widget.GetOpacity() >= 1.0f && !widget.IsCacheEnabled();
}

/// Takes a rectangle from each part, leaving up to four pieces of it: above, below, left and right of what it covers.
void Cut(std::vector<C2DRectangle>& parts, const C2DRectangle& cover)
{
    std::vector<C2DRectangle> left;
    for (const C2DRectangle& part : parts)
    {
        const C2DRectangle common = C2DRectangle::Intersection(part, cover);
        if (common.IsEmpty())
        {
            left.push_back(part);
            continue;
        }
        const std::initializer_list<C2DRectangle> pieces = {
            {part.x, part.y, part.width, common.y - part.y},
            {part.x, common.GetBottom(), part.width, part.GetBottom() - common.GetBottom()},
            {part.x, common.y, common.x - part.x, common.height},
            {common.GetRight(), common.y, part.GetRight() - common.GetRight(), common.height}};
        std::ranges::copy_if(pieces, std::back_inserter(left),
                             [](const C2DRectangle& piece) { return !piece.IsEmpty(); });
    }
    parts = std::move(left);
}

/// Cuts from the area what the widget hides of it, within the clip if there is one, else within the widget's own place.
/// The area and the clip are in the coordinates of the widget's parent.
C2DRectangle SubtractCover(ILightWidget& widget, C2DRectangle area, const C2DRectangle* clip)
{
    const C2DPoint corner = widget.GetPosition();
    if (!MayReach(corner, area) || !widget.GetVisible())
    {
        return area;
    }
    const C2DRectangle place(corner, widget.GetSize());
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

    if (!ShowsChildCovers(widget))
    {
        return area;
    }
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
        above = above || &sibling == &widget;
    }
    return area;
}

void SubtractChildCovers(ILightWidget& widget, std::vector<C2DRectangle>& parts)
{
    if (parts.empty())
    {
        return;
    }
    // The parts only shrink, so a child that misses their first hull misses them all along.
    C2DRectangle hull = parts.front();
    for (const C2DRectangle& part : parts)
    {
        hull.Union(part);
    }

    const C2DRectangle bounds(C2DPoint(), widget.GetSize());
    const auto children = widget.GetChildren();
    for (children->First(); !children->IsEnd() && !parts.empty(); children->Next())
    {
        ILightWidget& child = *children->GetCurrent();
        const C2DPoint corner = child.GetPosition();
        if (!MayReach(corner, hull) || !child.GetVisible())
        {
            continue;
        }
        const C2DRectangle cover = C2DRectangle::Intersection({corner, child.GetSize()}, bounds);
        if (cover.IsEmpty())
        {
            continue;
        }
        if (!child.IsTransparent())
        {
            Cut(parts, cover);
            continue;
        }
        if (!ShowsChildCovers(child))
        {
            continue;
        }

        // What falls on the child is looked at in its own coordinates, and what its children leave is put back.
        const C2DVector offset = ToVector(child.GetPosition());
        std::vector<C2DRectangle> inside;
        for (const C2DRectangle& part : parts)
        {
            if (const C2DRectangle common = C2DRectangle::Intersection(part, cover); !common.IsEmpty())
            {
                inside.push_back(Moved(common, -offset));
            }
        }
        if (inside.empty())
        {
            continue;
        }
        Cut(parts, cover);
        SubtractChildCovers(child, inside);
        std::ranges::transform(inside, std::back_inserter(parts),
                               [&](const C2DRectangle& piece) { return Moved(piece, offset); });
    }
}

ILightWidget* FindWidgetAt(ILightWidget& widget, const C2DPoint& point)
{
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
    return widget.IsEnabled() && widget.GetMouseSensitive() && widget.HitTest(point) ? &widget : nullptr;
}

} // namespace Nuvrel::GUI
