#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/dialogs/FineEditor.h"
#include "widgets/gestures/GestureAxis.h"
#include "widgets/gestures/GestureInterruption.h"

#include <deque>

namespace Nuvrel::DataModel::GUIWidgets
{

/// What the keys do to knobs, sliders, value texts and pads. Every event is then passed on.
///
/// The arrows and the page keys step a control, finely while Shift is held, and hold it until a key is released.
/// "+" and "-" raise and lower the value of the main control, however its axis is turned. "d" writes the defaults, and
/// "e" opens the main control's fine-edit dialog. A disabled widget takes none of this.
class CParamKeyboardControl : public GUI::CKeyboardTarget
{
public:
    void OnKeyDown(const GUI::IKeyEvent& event) override;
    void OnKeyUp(const GUI::IKeyEvent& event) override;
    bool WantsKey(const GUI::IKeyEvent& event) override;

protected:
    /// Left and Right move the first control, the other keys the second if there is one, and the last is the main one.
    /// All arguments must outlive this object.
    CParamKeyboardControl(GUI::IKeyboardTarget* next, GUI::CLightWidget& widget,
                          const std::vector<Controls::IParamControl*>& controls, int pixelRange);

    /// Where the fine-edit dialog opens, in the widget's coordinates.
    virtual Core::C2DPoint GetDialogPoint() const = 0;

    GUI::CLightWidget& widget;
    std::deque<CGestureAxis> axes;
    bool editable = true;

private:
    void PressKey(GUI::EKeyCode key, int count);
    void TypeCharacter(char character, int count);
    void StepMainValue(int steps);
    void ReleaseAxes();

    CParamGesture allControls;
    CFineEditor fineEditor;
    CGestureInterruption interruption;
};

} // namespace Nuvrel::DataModel::GUIWidgets
