#pragma once

#include "widgets/gestures/ParamKeyboardControl.h"
#include "widgets/pads/PadAxes.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The keyboard control of a pad with three parameters: Left and Right move x, Up, Down and the page keys move y, and
/// "+" and "-" move z.
class CScratchPadKeyboardControl : public CParamKeyboardControl
{
public:
    CScratchPadKeyboardControl(GUI::IKeyboardTarget* next, GUI::CLightWidget& widget, Controls::IParamControl& x,
                               Controls::IParamControl& y, Controls::IParamControl& z);

    /// As many steps cover the range of a continuous parameter.
    void SetXPixelRange(int pixels) { axes[xAxis].SetPixelRange(pixels); }
    void SetYPixelRange(int pixels) { axes[yAxis].SetPixelRange(pixels); }
    void SetZPixelRange(int pixels) { axes[zAxis].SetPixelRange(pixels); }

    /// Whether "e" opens the fine-edit dialog of z, as it does at first. It opens in the middle of the pad.
    void SetZEditable(bool value) { editable = value; }

private:
    Core::C2DPoint GetDialogPoint() const override;
};

} // namespace Nuvrel::DataModel::GUIWidgets
