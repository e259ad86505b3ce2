#pragma once

#include "widgets/pads/ScratchPadKeyboardControl.h"
#include "widgets/pads/ScratchPadMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// What the widgets share that change three parameters. They take the focus when the mouse enters.
///
/// A subclass adds the graphics and, after them, the two input controls.
class CXYZPadBase : public GUI::CLightWidget
{
public:
    Controls::CParamControl& GetXControl() { return xControl; }
    Controls::CParamControl& GetYControl() { return yControl; }
    Controls::CParamControl& GetZControl() { return zControl; }

    /// How many pixels of a drag, or steps of a continuous parameter, cover the range of an axis.
    void SetXPixelRange(int pixels);
    void SetYPixelRange(int pixels);
    void SetZPixelRange(int pixels);

    /// Whether a double click and "e" open the fine-edit dialog of z, as they do at first.
    void SetZEditable(bool editable);

    CScratchPadMouseControl& GetMouseControl() override = 0;
    CScratchPadKeyboardControl& GetKeyboardControl() override = 0;

protected:
    CXYZPadBase(Objects::ICaptureParam& x, Objects::ICaptureParam& y, Objects::ICaptureParam& z);

    Controls::CParamControl xControl;
    Controls::CParamControl yControl;
    Controls::CParamControl zControl;
};

} // namespace Nuvrel::DataModel::GUIWidgets
