/*
 * Sets up the general mouse control with three axes, in the order of the indices in PadAxes.h, and
 * lets a drag move the first two.
 */
#include "widgets/pads/ScratchPadMouseControl.h"

#include "widgets/gestures/ActOn.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CScratchPadMouseControl::CScratchPadMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget,
                                                 Controls::IParamControl& x, Controls::IParamControl& y,
                                                 Controls::IParamControl& z)
    : CParamMouseControl(next, widget, {&x, &y, &z}, {&x, &y}, defaultPadPixelRange)
{
}

void CScratchPadMouseControl::DragAxes(int right, int up)
{
    // Moving x may run callbacks that end the widget's life, so y is touched only if ActOn returns
    // true.
    if (ActOn(widget, [&] { axes[xAxis].DragTo(right); }))
        axes[yAxis].DragTo(up);
}

} // namespace Nuvrel::DataModel::GUIWidgets
