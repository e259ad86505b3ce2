#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/gestures/GestureInterruption.h"
#include "widgets/gestures/Modifiers.h"
#include "widgets/gestures/ParamGesture.h"
#include "widgets/pads/GUIXYZoomSelectorGraphics.h"
#include "widgets/pads/MouseCoordinatesMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The three controls of one axis of a zoom selector.
struct CZoomAxisControls
{
    CZoomAxisControls(Objects::ICaptureParam& coordinate, Objects::ICaptureParam& zoom, Objects::ICaptureParam& offset)
        : coordinate(coordinate), zoom(zoom), offset(offset)
    {
    }

    /// Follows the pointer. Its own zoom and offset say what is in view, so link them to the two parameters below.
    Controls::CParamControl coordinate;
    Controls::CParamControl zoom;
    Controls::CParamControl offset;
};

/// Drags a band, and on release zooms in so that the band fills the view. A click only moves its point to the middle.
///
/// A right click, or a left one with the reset modifier, writes the defaults of the zooms and the offsets. Those four
/// are captured from each press to its release.
class CGUIXYZoomSelectorMouseControl : public CMouseCoordinatesMouseControl, public CResetModifier
{
public:
    /// All arguments must outlive this object.
    CGUIXYZoomSelectorMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget,
                                   CGUIXYZoomSelectorGraphics& graphics, CZoomAxisControls& x, CZoomAxisControls& y);

    void OnLeftButtonDown(const GUI::IMouseEvent& event) override;
    void OnLeftButtonUp(const GUI::IMouseEvent& event) override;
    void OnRightButtonDown(const GUI::IMouseEvent& event) override;
    void OnRightButtonUp(const GUI::IMouseEvent& event) override;
    void OnMouseDrag(const GUI::IMouseEvent& event) override;

private:
    void Press(const GUI::IMouseEvent& event);
    void ZoomTo(const Core::C2DPoint& corner);
    Core::C2DRectangle GetBandTo(const Core::C2DPoint& corner) const;
    void EndDrag();
    void Interrupt();

    GUI::CLightWidget& widget;
    CGUIXYZoomSelectorGraphics& graphics;
    CZoomAxisControls& x;
    CZoomAxisControls& y;
    CParamGesture drag;
    CParamGesture reset;
    Core::C2DPoint anchor;
    CGestureInterruption interruption;
};

} // namespace Nuvrel::DataModel::GUIWidgets
