#include "widgets/buttons/ButtonUserControl.h"

#include "widgets/controls/ListPositions.h"
#include "widgets/gestures/ActOn.h"

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

bool IsResetKey(const GUI::IKeyEvent& event)
{
    return event.GetKeyCode() == GUI::EKeyCode::Character && event.GetChar() == 'd';
}

} // namespace

CButtonUserControl::CButtonUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                                       const GUI::CLightWidget& widget, Controls::IParamControl& control,
                                       CPushableWidgetState& state)
    : CPushUserControl(nextMouse, nextKeyboard, widget, state), control(control), pushGesture({&control}),
      resetGesture({&control}),
      resetInterruption(widget, CGestureInterruption::EInput::Mouse, [this] { resetGesture.End(); })
{
}

void CButtonUserControl::OnLeftButtonDown(const GUI::IMouseEvent& event)
{
    control.SetFineMode(IsFineInput(event));
    if (!IsResetClick(event))
        CPushUserControl::OnLeftButtonDown(event);
    else if (ActOn(GetWidget(), [this] { resetGesture.PerformReset(); }))
        CMouseTarget::OnLeftButtonDown(event);
}

void CButtonUserControl::OnLeftButtonUp(const GUI::IMouseEvent& event)
{
    control.SetFineMode(IsFineInput(event));
    CPushUserControl::OnLeftButtonUp(event);
}

void CButtonUserControl::OnRightButtonDown(const GUI::IMouseEvent& event)
{
    if (ActOn(GetWidget(), [this] { resetGesture.Begin(); }) && ResetToDefault())
        CPushUserControl::OnRightButtonDown(event);
}

void CButtonUserControl::OnRightButtonUp(const GUI::IMouseEvent& event)
{
    if (ActOn(GetWidget(), [this] { resetGesture.End(); }))
        CPushUserControl::OnRightButtonUp(event);
}

void CButtonUserControl::OnKeyDown(const GUI::IKeyEvent& event)
{
    if (!IsResetKey(event) || ResetToDefault())
        CPushUserControl::OnKeyDown(event);
}

bool CButtonUserControl::WantsKey(const GUI::IKeyEvent& event)
{
    return IsResetKey(event) || CPushUserControl::WantsKey(event);
}

void CButtonUserControl::EndPush(EOutcome outcome)
{
    const auto self = WatchLifetime();

    // Perform takes the capture up if the right button, which held it first, has let go since.
    if (outcome == EOutcome::Committed)
        pushGesture.Perform([this] { Step(); });
    if (self.IsAlive())
        pushGesture.End();
}

bool CButtonUserControl::ResetToDefault()
{
    return ActOn(GetWidget(), [this] { control.ResetToDefault(); });
}

void CButtonUserControl::Step()
{
    const int count = Core::SaturateToInt(control.GetVisiblePositionsCount());
    if (count <= 1)
        return;

    const int next = Controls::PositionToItem(control.GetNormalizedValue(), count) + 1;
    if (next < count)
        control.SetNormalizedValue(Controls::ItemToPosition(next, count));
    else if (loop)
        control.SetNormalizedValue(0);
}

} // namespace Nuvrel::DataModel::GUIWidgets
