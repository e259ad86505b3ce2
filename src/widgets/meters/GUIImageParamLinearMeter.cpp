#include "widgets/meters/GUIImageParamLinearMeter.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIImageParamLinearMeterGraphics::CGUIImageParamLinearMeterGraphics(const Controls::IParamViewer& viewer,
                                                                     const Core::TIConstValue<EWidgetState>& state)
    : TGUISkinParamLinearMeterGraphics(viewer, state)
{
    OnStateChanged();
}

InactiveWidget::EStateValue CGUIImageParamLinearMeterGraphics::GetStateIndex(EWidgetState widgetState) const
{
    using InactiveWidget::EStateValue;
    return widgetState == EWidgetState::Disabled ? EStateValue::Disabled : EStateValue::Normal;
}

CGUIImageParamLinearMeter::CGUIImageParamLinearMeter(const Objects::IConstCaptureParam& param) : viewer(param)
{
    ConnectGraphics();
    SetMouseSensitive(false);
}

} // namespace Nuvrel::DataModel::GUIWidgets
