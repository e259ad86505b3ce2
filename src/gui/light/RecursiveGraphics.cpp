/*
 * Draws a widget together with its children, either straight to the surface or through a bitmap.
 * The bitmap serves as a cache that is refilled only when dirty, and lets a translucent widget be
 * blended as one picture. Draw chooses the way, UpdateBitmap fills the bitmap through
 * DrawContents, and DrawBitmap copies the needed part.
 */
#include "gui/light/RecursiveGraphics.h"

#include "gui/objects/ChildDrawing.h"
#include "gui/objects/Opacity.h"

#include <algorithm>

namespace Nuvrel::GUI
{

using namespace Graphics;

void CLightWidget::CRecursiveGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    if (!widget.GetVisible())
    {
        return;
    }

    // A cache is filled completely, whatever part of it is needed now.
    const C2DRectangle bounds(C2DPoint(), GetSize());
    // Declared on its own because working may refer to it until the end of the method.
    std::optional<CSimple2DRegion> whole;
    const ISimple2DRegion& working = region && !cacheEnabled ? *region : whole.emplace(bounds);

    const CScopedSurfaceState state(surface);
    surface.IntersectClip(working.GetBoundingRect());

    const int alpha = OpacityToAlpha(widget.GetOpacity());
    if (!cacheEnabled && alpha == maxLevel)
    {
        DrawContents(surface, working);
        return;
    }
    UpdateBitmap(surface, working);
    // For a 10 by 10 region of a cached 100 by 100 widget, a dirty bitmap is refilled whole, but
    // only the 10 by 10 are copied.
    DrawBitmap(surface, region ? region->GetIntersectionBox(bounds) : bounds, alpha);
}

bool CLightWidget::CRecursiveGraphics::HitTest(const C2DPoint& point)
{
    const auto isHit = [&point](const Core::TOwnership<ILightWidget>& child) {
        // The point (12, 6) is (2, 1) in a child at (10, 5).
        return child->GetDrawer().HitTest(point - ToVector(child->GetPosition()));
    };
    return widget.GetGraphics().HitTest(point) || std::ranges::any_of(widget.childWidgets, isHit);
}

void CLightWidget::CRecursiveGraphics::SetCacheEnabled(bool enable)
{
    // What a translucent widget has left in the bitmap is only the part that was last drawn.
    if (std::exchange(cacheEnabled, enable) != enable)
    {
        bitmap.reset();
    }
}

void CLightWidget::CRecursiveGraphics::DrawContents(IDrawSurface& surface, const ISimple2DRegion& region)
{
    widget.GetGraphics().Draw(surface, &region);
    // List order lets later children cover earlier ones.
    for (const auto& child : widget.childWidgets)
    {
        if (child->GetVisible())
        {
            DrawChild(*child, surface, region,
                      [&](const ISimple2DRegion& part) { child->GetDrawer().Draw(surface, &part); });
        }
    }
}

void CLightWidget::CRecursiveGraphics::UpdateBitmap(const IDrawSurface& target, const ISimple2DRegion& region)
{
    if (!bitmap || bitmap->GetSize() != GetSize())
    {
        bitmap.emplace(GetSize());
        dirty = true;
    }
    if (cacheEnabled && !dirty)
    {
        return;
    }
    // If there is no surface, dirty stays set and the next draw tries again.
    if (const auto surface = bitmap->CreateDrawSurface(&target))
    {
        // Transparent parts would otherwise show what an earlier draw left.
        if (IsTransparent())
        {
            bitmap->Clear();
        }
        // Cleared before drawing, so that a repaint request made meanwhile marks the bitmap dirty
        // again and is not lost.
        dirty = false;
        DrawContents(*surface, region);
    }
}

void CLightWidget::CRecursiveGraphics::DrawBitmap(IDrawSurface& surface, const C2DRectangle& area, int alpha) const
{
    if (area.IsEmpty())
    {
        return;
    }
    if (IsTransparent())
    {
        surface.BlendBitmap(*bitmap, area.GetOrigin(), area.GetOrigin(), area.GetSize(), alpha);
    }
    else
    {
        surface.DrawBitmap(*bitmap, area.GetOrigin(), area.GetOrigin(), area.GetSize());
    }
}

} // namespace Nuvrel::GUI
