/*
 * Sets up the general keyboard control with three axes and places its dialog in the middle of the
 * widget. The axes are listed in the order of the indices in PadAxes.h, by which the range setters
 * find them.
 */
#include "widgets/pads/ScratchPadKeyboardControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CScratchPadKeyboardControl::CScratchPadKeyboardControl(GUI::IKeyboardTarget* next, GUI::CLightWidget& widget,
                                                       Controls::IParamControl& x, Controls::IParamControl& y,
                                                       Controls::IParamControl& z)
    : CParamKeyboardControl(next, widget, {&x, &y, &z}, defaultPadPixelRange)
{
}

Core::C2DPoint CScratchPadKeyboardControl::GetDialogPoint() const
{
    // Halves are rounded down: 101 by 50 gives the point 50, 25.
    const Core::C2DSize size = widget.GetSize();
    return {size.width / 2, size.height / 2};
}

} // namespace Nuvrel::DataModel::GUIWidgets
