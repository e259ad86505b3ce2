#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/dialogs/FineEditor.h"
#include "widgets/gestures/GestureAxis.h"
#include "widgets/gestures/GestureInterruption.h"
#include "widgets/gestures/Modifiers.h"

#include <deque>

namespace Nuvrel::DataModel::GUIWidgets
{

/// What the mouse does to knobs, sliders, value texts and pads. Every event is then passed on.
///
/// A drag moves the controls by the travel of the pointer, upwards or to the right to raise them, and finely while
/// Shift is held. A right click, or a left one with the reset modifier, writes the defaults. The wheel steps the main
/// control, and a double click opens its fine-edit dialog. A disabled widget takes none of this.
class CParamMouseControl : public GUI::CMouseTarget, public CResetModifier
{
public:
    void OnLeftButtonDown(const GUI::IMouseEvent& event) override;
    void OnLeftButtonUp(const GUI::IMouseEvent& event) override;
    void OnLeftDoubleClick(const GUI::IMouseEvent& event) override;
    void OnRightButtonDown(const GUI::IMouseEvent& event) override;
    void OnRightButtonUp(const GUI::IMouseEvent& event) override;
    void OnMouseDrag(const GUI::IMouseEvent& event) override;
    void OnMouseWheel(const GUI::IMouseWheelEvent& event) override;

protected:
    using ControlList = std::vector<Controls::IParamControl*>;

    /// `all` gives the axes their order, and its last control is the main one. A drag holds only the `dragged` ones.
    /// All arguments must outlive this object.
    CParamMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget, const ControlList& all,
                       const ControlList& dragged, int pixelRange);

    /// Moves the dragged axes. The travel counts from their anchors, to the right and upwards.
    virtual void DragAxes(int right, int up) = 0;

    /// Called once the controls are captured, before the drag takes their positions as its start.
    virtual void OnDragBegin(const Core::C2DPoint&) {}
    virtual void OnDragEnd() {}

    GUI::CLightWidget& widget;
    std::deque<CGestureAxis> axes;
    bool editable = true;

private:
    void Press(const GUI::IMouseEvent& event);
    void Drag(const GUI::IMouseEvent& event);
    void AnchorDrag();
    void EndDrag();
    void TurnWheel(const GUI::IMouseWheelEvent& event);
    void Interrupt();

    CParamGesture drag;
    CParamGesture reset;
    Core::C2DPoint anchor;
    Core::C2DPoint lastPoint;
    bool wasFine = false;
    CFineEditor fineEditor;
    CGestureInterruption interruption;
};

} // namespace Nuvrel::DataModel::GUIWidgets
