#pragma once

#include "widgets/pads/ImageJoystickGraphics.h"
#include "widgets/pads/XYZPadBase.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A thumb that is dragged over an area to move two parameters; the wheel moves a third. It never shows as pushed.
class CGUIImageParamJoystick : public CXYZPadBase
{
public:
    CGUIImageParamJoystick(Objects::ICaptureParam& x, Objects::ICaptureParam& y, Objects::ICaptureParam& z);

    CPushableWidgetState& GetPushableState() { return state; }

    /// Makes the ranges of x and y the thumb's travel, so that it follows the pointer. This happens by itself whenever
    /// the size or a margin changes.
    void UpdatePixelRanges();

    CImageJoystickGraphics& GetGraphics() override { return graphics; }
    CScratchPadMouseControl& GetMouseControl() override { return mouseControl; }
    CScratchPadKeyboardControl& GetKeyboardControl() override { return keyboardControl; }

private:
    CPushableWidgetState state{*this};
    CImageJoystickGraphics graphics{state, xControl, yControl};
    CScratchPadMouseControl mouseControl{&CLightWidget::GetMouseControl(), *this, xControl, yControl, zControl};
    CScratchPadKeyboardControl keyboardControl{&CLightWidget::GetKeyboardControl(), *this, xControl, yControl,
                                               zControl};
    Core::CCallbackHelper sizeSubscription;
    Core::CCallbackHelper marginSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
