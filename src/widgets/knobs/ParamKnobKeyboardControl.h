#pragma once

#include "widgets/gestures/ParamKeyboardControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The keyboard control of a widget with one parameter, which all the step keys move.
class CParamKnobKeyboardControl : public CParamKeyboardControl
{
public:
    CParamKnobKeyboardControl(GUI::IKeyboardTarget* next, GUI::CLightWidget& widget, Controls::IParamControl& control);

    /// As many steps cover the range of a continuous parameter.
    void SetPixelRange(int pixels) { axes.front().SetPixelRange(pixels); }

    /// Shift is wanted too, so that fine mode follows it.
    bool WantsKey(const GUI::IKeyEvent& event) override;

private:
    Core::C2DPoint GetDialogPoint() const override { return {}; }
};

} // namespace Nuvrel::DataModel::GUIWidgets
