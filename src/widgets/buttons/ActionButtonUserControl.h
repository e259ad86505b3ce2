#pragma once

#include "widgets/buttons/PushUserControl.h"
#include "widgets/controls/ActionControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Runs an action after each committed push, with its control captured. Of the keys, only Enter pushes.
///
/// The action may delete the widget, as one that loads another skin does.
class CActionButtonUserControl : public CPushUserControl
{
public:
    /// All must outlive the control. The next targets may be null.
    CActionButtonUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                             const GUI::CLightWidget& widget, Controls::CActionControl& control,
                             CPushableWidgetState& state);

    /// Ends the capture if the action is still running.
    ~CActionButtonUserControl() override;

private:
    bool IsPushKey(GUI::EKeyCode code) const override { return code == GUI::EKeyCode::Enter; }
    void OnPushCommitted() override;

    Controls::CActionControl& control;
};

} // namespace Nuvrel::DataModel::GUIWidgets
