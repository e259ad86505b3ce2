/*
 * Runs a caller's tracer on the surface itself when that has bitmap bits, and otherwise on a
 * cached bitmap whose result is copied or blended back. Both ways end in TraceWithPen, so a tracer
 * finds the same pen on either. Each detour refills the cache before tracing, so no earlier trace
 * shows through.
 */
#include "widgets/plots/curves/TraceGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

void CTraceGraphics::DrawTrace(IDrawSurface& surface, const ISimple2DRegion* region, EBackdrop backdrop,
                               const Tracer& tracer)
{
    const C2DRectangle area = C2DRectangle::Intersection(GetDrawArea(region), GetBounds());
    if (area.IsEmpty())
        return;

    if (const IBitmap* const bitmap = surface.GetBitmap(); bitmap && bitmap->GetBits())
    {
        TraceWithPen(surface, tracer);
        return;
    }

    // Without a surface for the cache there is nothing to copy, and the destination stays as it
    // was.
    if (!TraceIntoCache(surface, area, backdrop, tracer))
        return;

    if (backdrop == EBackdrop::Transparent)
        surface.BlendBitmap(cache, area.GetOrigin(), area.GetOrigin(), area.GetSize(), maxLevel);
    else
        surface.DrawBitmap(cache, area.GetOrigin(), area.GetOrigin(), area.GetSize());
}

void CTraceGraphics::TraceWithPen(IDrawSurface& target, const Tracer& tracer) const
{
    const CScopedSurfaceState state(target);
    target.SetTransparent(true);
    target.SetColor(color);
    target.SetPenStyle(penStyle);
    tracer(target);
}

bool CTraceGraphics::TraceIntoCache(const IDrawSurface& destination, const C2DRectangle& area, EBackdrop backdrop,
                                    const Tracer& tracer)
{
    cache.Resize(GetSize());
    const auto target = cache.CreateDrawSurface(&destination);
    if (!target)
        return false;

    // Holds the tracer to the area, the only part that DrawTrace copies back.
    target->IntersectClip(area);
    if (backdrop == EBackdrop::Transparent)
        cache.Clear();
    else
        target->DrawSurface(destination, area.GetOrigin(), area.GetOrigin(), area.GetSize());
    TraceWithPen(*target, tracer);
    return true;
}

} // namespace Nuvrel::DataModel::GUIWidgets
