#include "widgets/meters/InactiveWidgetState.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CInactiveWidgetState::CInactiveWidgetState(const GUI::ILightWidget& widget)
    : widget(widget), subscription(widget.GetState().GetValueChangedEventProvider().Subscribe([this] { Update(); }))
{
    Update();
}

void CInactiveWidgetState::Update()
{
    SetValue(widget.IsEnabled() ? InactiveWidget::EStateValue::Normal : InactiveWidget::EStateValue::Disabled);
}

} // namespace Nuvrel::DataModel::GUIWidgets
