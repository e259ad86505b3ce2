#include "widgets/knobs/ParamKnobMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CParamKnobMouseControl::CParamKnobMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget,
                                               CPushableWidgetState& state, Controls::IParamControl& control)
    : CParamMouseControl(next, widget, {&control}, {&control}, defaultPixelRange), state(state)
{
}

} // namespace Nuvrel::DataModel::GUIWidgets
