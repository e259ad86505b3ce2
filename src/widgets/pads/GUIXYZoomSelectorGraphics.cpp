/*
 * Draws a rectangle at a movable place. The inner graphics keeps the size and the look while the
 * place is held beside it, so both its redraw requests and its drawing are shifted by that place.
 */
#include "widgets/pads/GUIXYZoomSelectorGraphics.h"

#include "gui/Geometry.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIXYZoomSelectorGraphics::CGUIXYZoomSelectorGraphics()
{
    bandSubscription = band.GetRedrawEvents().Subscribe(
        [this](const Core::C2DRectangle& area) { RequestRedraw(GUI::Moved(area, GUI::ToVector(bandPosition))); });
}

void CGUIXYZoomSelectorGraphics::SetBand(const Core::C2DRectangle& area)
{
    const Core::C2DRectangle previous = GetBand();
    if (area == previous)
        return;

    bandPosition = area.GetOrigin();
    band.SetSize(area.GetSize());
    // The old area is repainted too, or the band would stay visible where it no longer lies.
    RequestRedraw(previous);
    RequestRedraw(area);
}

void CGUIXYZoomSelectorGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion*)
{
    const Graphics::CScopedSurfaceState saved(surface);
    surface.OffsetOrigin(GUI::ToVector(bandPosition));
    band.Draw(surface, nullptr);
}

} // namespace Nuvrel::DataModel::GUIWidgets
