#pragma once

#include "widgets/gestures/ParamMouseControl.h"
#include "widgets/pads/PadAxes.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The mouse control of a pad with three parameters: a drag moves x and y, the wheel moves z, and a reset takes all.
class CScratchPadMouseControl : public CParamMouseControl
{
public:
    CScratchPadMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget, Controls::IParamControl& x,
                            Controls::IParamControl& y, Controls::IParamControl& z);

    /// The range of z counts notches of the wheel.
    void SetXPixelRange(int pixels) { axes[xAxis].SetPixelRange(pixels); }
    void SetYPixelRange(int pixels) { axes[yAxis].SetPixelRange(pixels); }
    void SetZPixelRange(int pixels) { axes[zAxis].SetPixelRange(pixels); }
    int GetXPixelRange() const { return axes[xAxis].GetPixelRange(); }
    int GetYPixelRange() const { return axes[yAxis].GetPixelRange(); }
    int GetZPixelRange() const { return axes[zAxis].GetPixelRange(); }

    /// Whether a double click opens the fine-edit dialog of z, as it does at first.
    void SetZEditable(bool value) { editable = value; }

private:
    void DragAxes(int right, int up) override;
};

} // namespace Nuvrel::DataModel::GUIWidgets
