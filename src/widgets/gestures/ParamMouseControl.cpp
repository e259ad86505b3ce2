#include "widgets/gestures/ParamMouseControl.h"

#include "widgets/gestures/ActOn.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CParamMouseControl::CParamMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget, const ControlList& all,
                                       const ControlList& dragged, int pixelRange)
    : CMouseTarget(next), widget(widget), drag(dragged), reset(all), fineEditor(widget),
      interruption(widget, CGestureInterruption::EInput::Mouse, [this] { Interrupt(); })
{
    for (Controls::IParamControl* const control : all)
        axes.emplace_back(*control, pixelRange);
}

void CParamMouseControl::OnLeftButtonDown(const GUI::IMouseEvent& event)
{
    if (ActOn(widget, [&] { Press(event); }))
        CMouseTarget::OnLeftButtonDown(event);
}

void CParamMouseControl::OnLeftButtonUp(const GUI::IMouseEvent& event)
{
    drag.SetFineMode(IsFineInput(event));
    if (ActOn(widget, [&] { EndDrag(); }))
        CMouseTarget::OnLeftButtonUp(event);
}

void CParamMouseControl::OnLeftDoubleClick(const GUI::IMouseEvent& event)
{
    if (!editable || ActOn(widget, [&] { fineEditor.Open(axes.back().GetControl(), event.GetPosition()); }))
        CMouseTarget::OnLeftDoubleClick(event);
}

void CParamMouseControl::OnRightButtonDown(const GUI::IMouseEvent& event)
{
    if (ActOn(widget, [&] { reset.Begin(); }) && ActOn(widget, [&] { reset.ResetToDefault(); }))
        CMouseTarget::OnRightButtonDown(event);
}

void CParamMouseControl::OnRightButtonUp(const GUI::IMouseEvent& event)
{
    if (ActOn(widget, [&] { reset.End(); }))
        CMouseTarget::OnRightButtonUp(event);
}

void CParamMouseControl::OnMouseDrag(const GUI::IMouseEvent& event)
{
    if (!drag.IsActive() || ActOn(widget, [&] { Drag(event); }))
        CMouseTarget::OnMouseDrag(event);
}

void CParamMouseControl::OnMouseWheel(const GUI::IMouseWheelEvent& event)
{
    if (ActOn(widget, [&] { TurnWheel(event); }))
        CMouseTarget::OnMouseWheel(event);
}

void CParamMouseControl::Press(const GUI::IMouseEvent& event)
{
    drag.SetFineMode(IsFineInput(event));
    if (IsResetClick(event))
    {
        reset.PerformReset();
        return;
    }

    lastPoint = event.GetPosition();
    if (ActOn(widget, [&] { drag.Begin(); }) && ActOn(widget, [&] { OnDragBegin(lastPoint); }))
        AnchorDrag();
}

void CParamMouseControl::Drag(const GUI::IMouseEvent& event)
{
    // Counted from the old anchor at the new speed, the value would jump.
    drag.SetFineMode(IsFineInput(event));
    if (drag.IsFineMode() != wasFine)
        AnchorDrag();

    lastPoint = event.GetPosition();
    const Core::C2DVector travel = lastPoint - anchor;
    drag.Perform([&] { DragAxes(travel.x, (-travel).y); });
}

void CParamMouseControl::AnchorDrag()
{
    anchor = lastPoint;
    wasFine = drag.IsFineMode();
    for (CGestureAxis& axis : axes)
        axis.Anchor();
}

void CParamMouseControl::EndDrag()
{
    if (!drag.IsActive())
        return;

    const auto self = widget.WatchLifetime();
    drag.End();
    if (self.IsAlive())
        OnDragEnd();
}

void CParamMouseControl::TurnWheel(const GUI::IMouseWheelEvent& event)
{
    CGestureAxis& axis = axes.back();
    axis.GetControl().SetFineMode(IsFineInput(event));
    if (ActOn(widget, [&] { axis.GetGesture().Perform([&] { axis.StepBy(event.GetWheelSteps()); }); }))
        axis.GetControl().SetFineMode(false);
}

void CParamMouseControl::Interrupt()
{
    const auto self = widget.WatchLifetime();
    reset.End();
    if (self.IsAlive())
        EndDrag();
}

} // namespace Nuvrel::DataModel::GUIWidgets
