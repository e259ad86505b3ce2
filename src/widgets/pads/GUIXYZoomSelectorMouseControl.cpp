#include "widgets/pads/GUIXYZoomSelectorMouseControl.h"

#include "widgets/gestures/ActOn.h"

#include <algorithm>

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

/// What is in view along one side of the selector, which is at least two pixels long.
class CAxisView
{
public:
    CAxisView(const Controls::IParamViewerConfig& config, int pixels, bool upwards)
        : zoom(config.GetZoom()), offset(config.GetOffset()), pixels(pixels), upwards(upwards)
    {
    }

    /// Keeps a pixel between those at which the two ends of the range lie, in view or not.
    int ClampToRange(int pixel) const
    {
        const double hiddenBefore = (zoom - 1) * (upwards ? 1 - offset : offset);
        return std::min(std::max(pixel, ToPixel(-hiddenBefore)), ToPixel(zoom - hiddenBefore));
    }

    /// The middle of a span of pixels, as a position on the axis without its zoom.
    double GetCenter(int start, int length) const
    {
        const double share = (start + length / 2.0) / (pixels - 1);
        return ((upwards ? 1 - share : share) + (zoom - 1) * offset) / zoom;
    }

    /// The zoom at which that many of the present pixels fill the view. A click leaves it as it is.
    double GetZoomToFill(int length) const { return length > 1 ? zoom * (static_cast<double>(pixels) / length) : zoom; }

private:
    int ToPixel(double share) const { return Core::SaturateToInt(share * (pixels - 1) + 0.5); }

    double zoom;
    double offset;
    int pixels;
    bool upwards;
};

/// Uses the zoom as its parameter has taken it, which may be less than was asked for.
void MoveToMiddle(CZoomAxisControls& axis, double position)
{
    if (const double zoom = axis.zoom.GetParam().GetValue(); zoom != 1)
        axis.offset.GetParam().SetValue((zoom * position - 0.5) / (zoom - 1));
}

} // namespace

CGUIXYZoomSelectorMouseControl::CGUIXYZoomSelectorMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget,
                                                               CGUIXYZoomSelectorGraphics& graphics,
                                                               CZoomAxisControls& x, CZoomAxisControls& y)
    : CMouseCoordinatesMouseControl(next, graphics, x.coordinate, y.coordinate), widget(widget), graphics(graphics),
      x(x), y(y), drag({&x.zoom, &y.zoom, &x.offset, &y.offset}), reset({&x.zoom, &y.zoom, &x.offset, &y.offset}),
      interruption(widget, CGestureInterruption::EInput::Mouse, [this] { Interrupt(); })
{
}

void CGUIXYZoomSelectorMouseControl::OnLeftButtonDown(const GUI::IMouseEvent& event)
{
    if (ActOn(widget, [&] { Press(event); }))
        CMouseTarget::OnLeftButtonDown(event);
}

void CGUIXYZoomSelectorMouseControl::OnLeftButtonUp(const GUI::IMouseEvent& event)
{
    if (drag.IsActive() && !ActOn(widget, [&] { ZoomTo(event.GetPosition()); }))
        return;

    if (ActOn(widget, [&] { EndDrag(); }))
        CMouseTarget::OnLeftButtonUp(event);
}

void CGUIXYZoomSelectorMouseControl::OnRightButtonDown(const GUI::IMouseEvent&)
{
    ActOn(widget, [&] { reset.Begin(); });
}

void CGUIXYZoomSelectorMouseControl::OnRightButtonUp(const GUI::IMouseEvent&)
{
    if (reset.IsActive() && ActOn(widget, [&] { reset.ResetToDefault(); }))
        reset.End();
}

void CGUIXYZoomSelectorMouseControl::OnMouseDrag(const GUI::IMouseEvent& event)
{
    if (drag.IsActive())
        graphics.SetBand(GetBandTo(event.GetPosition()));
    OnMouseMove(event);
}

void CGUIXYZoomSelectorMouseControl::Press(const GUI::IMouseEvent& event)
{
    if (IsResetClick(event))
    {
        reset.PerformReset();
        return;
    }

    anchor = event.GetPosition();
    graphics.SetBand(GetBandTo(anchor));
    drag.Begin();
}

void CGUIXYZoomSelectorMouseControl::ZoomTo(const Core::C2DPoint& corner)
{
    const Core::C2DSize size = graphics.GetSize();
    if (size.width <= 1 || size.height <= 1)
        return;

    const CAxisView xView(x.coordinate, size.width, false);
    const CAxisView yView(y.coordinate, size.height, true);
    const Core::C2DRectangle band = GetBandTo({xView.ClampToRange(corner.x), yView.ClampToRange(corner.y)});

    const auto self = lifetime.Watch();
    x.zoom.GetParam().SetValue(xView.GetZoomToFill(band.width));
    if (self.IsAlive())
        y.zoom.GetParam().SetValue(yView.GetZoomToFill(band.height));
    if (self.IsAlive())
        MoveToMiddle(x, xView.GetCenter(band.x, band.width));
    if (self.IsAlive())
        MoveToMiddle(y, yView.GetCenter(band.y, band.height));
}

Core::C2DRectangle CGUIXYZoomSelectorMouseControl::GetBandTo(const Core::C2DPoint& corner) const
{
    Core::C2DRectangle band(anchor, corner);
    band.Normalize();
    return band;
}

void CGUIXYZoomSelectorMouseControl::EndDrag()
{
    graphics.SetBand({});
    drag.End();
}

void CGUIXYZoomSelectorMouseControl::Interrupt()
{
    const auto self = lifetime.Watch();
    reset.End();
    if (self.IsAlive())
        EndDrag();
}

} // namespace Nuvrel::DataModel::GUIWidgets
