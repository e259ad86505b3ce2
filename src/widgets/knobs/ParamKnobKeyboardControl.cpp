#include "widgets/knobs/ParamKnobKeyboardControl.h"

#include "widgets/knobs/ParamKnobMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CParamKnobKeyboardControl::CParamKnobKeyboardControl(GUI::IKeyboardTarget* next, GUI::CLightWidget& widget,
                                                     Controls::IParamControl& control)
    : CParamKeyboardControl(next, widget, {&control}, CParamKnobMouseControl::defaultPixelRange)
{
}

bool CParamKnobKeyboardControl::WantsKey(const GUI::IKeyEvent& event)
{
    return event.GetKeyCode() == GUI::EKeyCode::Shift || CParamKeyboardControl::WantsKey(event);
}

} // namespace Nuvrel::DataModel::GUIWidgets
