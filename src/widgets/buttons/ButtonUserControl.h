#pragma once

#include "widgets/buttons/PushUserControl.h"
#include "widgets/gestures/Modifiers.h"
#include "widgets/gestures/ParamGesture.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Steps a parameter to its next position with each committed push, and holds it captured during the push.
///
/// Shift makes the step of a click a fine one. A continuous parameter is never stepped. A left press with the reset
/// modifier, a right press and the key "d" write the default.
class CButtonUserControl : public CPushUserControl, public CResetModifier
{
public:
    /// All must outlive the control. The next targets may be null.
    CButtonUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                       const GUI::CLightWidget& widget, Controls::IParamControl& control, CPushableWidgetState& state);

    /// Whether the last position is followed by the first, as it is at first.
    void SetLoop(bool enable) { loop = enable; }
    bool GetLoop() const { return loop; }

    void OnLeftButtonDown(const GUI::IMouseEvent& event) override;
    void OnLeftButtonUp(const GUI::IMouseEvent& event) override;
    void OnRightButtonDown(const GUI::IMouseEvent& event) override;
    void OnRightButtonUp(const GUI::IMouseEvent& event) override;
    void OnKeyDown(const GUI::IKeyEvent& event) override;
    bool WantsKey(const GUI::IKeyEvent& event) override;

private:
    void BeginPush() override { pushGesture.Begin(); }
    void EndPush(EOutcome outcome) override;

    /// Without a capture of its own. Tells whether the widget still exists.
    bool ResetToDefault();
    void Step();

    Controls::IParamControl& control;
    CParamGesture pushGesture;
    CParamGesture resetGesture;
    CGestureInterruption resetInterruption;
    bool loop = true;
};

} // namespace Nuvrel::DataModel::GUIWidgets
