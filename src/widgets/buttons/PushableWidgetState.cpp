/*
 * Recomputes one look from the widget's own state and the pushed flag whenever either is reported
 * to change.
 */
#include "widgets/buttons/PushableWidgetState.h"

namespace Nuvrel::DataModel::GUIWidgets
{

using PushableWidget::EStateValue;

CPushableWidgetState::CPushableWidgetState(const GUI::ILightWidget& widget)
    : TValue(EStateValue::Normal), widget(widget),
      subscription(widget.GetState().GetValueChangedEventProvider().Subscribe([this] { Update(); }))
{
    // The base starts at Normal, which would be wrong for a widget that is already disabled or
    // focused.
    Update();
}

void CPushableWidgetState::Update()
{
    SetValue(ComputeState());
}

void CPushableWidgetState::SetPushed(bool push)
{
    pushed = push;
    Update();
}

EStateValue CPushableWidgetState::ComputeState() const
{
    // Disabling hides the pushed flag without clearing it.
    if (!widget.IsEnabled())
        return EStateValue::Disabled;
    if (pushed)
        return EStateValue::Pushed;
    if (widget.IsMouseOver())
        return EStateValue::MouseOver;

    return widget.HasFocus() ? EStateValue::Focused : EStateValue::Normal;
}

} // namespace Nuvrel::DataModel::GUIWidgets
