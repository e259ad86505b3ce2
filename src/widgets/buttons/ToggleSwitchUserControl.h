#pragma once

#include "widgets/buttons/PushUserControl.h"
#include "widgets/gestures/ParamGesture.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A momentary switch: the parameter is captured and at the end of its axis during a push, and at the start after it.
class CToggleSwitchUserControl : public CPushUserControl
{
public:
    /// All must outlive the control. The next targets may be null.
    CToggleSwitchUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                             const GUI::CLightWidget& widget, Controls::CParamControl& control,
                             CPushableWidgetState& state);

    /// Switches off if it is still held.
    ~CToggleSwitchUserControl() override;

private:
    void BeginPush() override;
    void EndPush(EOutcome outcome) override;

    Controls::CParamControl& control;
    CParamGesture gesture;
};

} // namespace Nuvrel::DataModel::GUIWidgets
