/*
 * Joins an empty graphics with a mouse and a keyboard control that act on the same three axis
 * controls of the base. The base reaches them through the overridden getters.
 */
#pragma once

#include "graphics/drawers/2DEmptyGraphics.h"
#include "widgets/pads/XYZPadBase.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// An invisible area in which a drag moves two parameters, and the wheel a third.
class CParamScratchPad : public CXYZPadBase
{
public:
    CParamScratchPad(Objects::ICaptureParam& x, Objects::ICaptureParam& y, Objects::ICaptureParam& z);

    // The ranges are read from the mouse control alone, as the base's setters give the same number
    // to both input controls.
    int GetXPixelRange() const { return mouseControl.GetXPixelRange(); }
    int GetYPixelRange() const { return mouseControl.GetYPixelRange(); }
    int GetZPixelRange() const { return mouseControl.GetZPixelRange(); }

    Graphics::I2DGraphics& GetGraphics() override { return graphics; }
    CScratchPadMouseControl& GetMouseControl() override { return mouseControl; }
    CScratchPadKeyboardControl& GetKeyboardControl() override { return keyboardControl; }

private:
    Graphics::C2DEmptyGraphics graphics{true, true};
    // The base is built before these members, so its axis controls can already be passed by
    // reference. The light widget's own mouse control comes next in the chain.
    CScratchPadMouseControl mouseControl{&CLightWidget::GetMouseControl(), *this, xControl, yControl, zControl};
    CScratchPadKeyboardControl keyboardControl{&CLightWidget::GetKeyboardControl(), *this, xControl, yControl,
                                               zControl};
};

} // namespace Nuvrel::DataModel::GUIWidgets
