#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/gestures/ParamGesture.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Stands in front of the user control of a menu button, and writes the default on a right click, "d" or "D".
class CSkinParamDropDownUserControl : public GUI::CMouseTarget, public GUI::CKeyboardTarget
{
public:
    /// All must outlive the control. The next targets may be null.
    CSkinParamDropDownUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                                  const GUI::CLightWidget& widget, Controls::IParamControl& control);

    void OnRightClick(const GUI::IMouseEvent& event) override;
    void OnKeyDown(const GUI::IKeyEvent& event) override;
    bool WantsKey(const GUI::IKeyEvent& event) override;

private:
    const GUI::CLightWidget& widget;
    CParamGesture gesture;
};

} // namespace Nuvrel::DataModel::GUIWidgets
