#include "widgets/gestures/ParamKeyboardControl.h"

#include "widgets/gestures/ActOn.h"
#include "widgets/gestures/Modifiers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

using GUI::EKeyCode;

struct CStepKey
{
    EKeyCode key;
    bool vertical;
    int direction;
    bool byPages;
};

constexpr std::array stepKeys{
    CStepKey{EKeyCode::Right, false, +1, false}, CStepKey{EKeyCode::Left, false, -1, false},
    CStepKey{EKeyCode::Up, true, +1, false},     CStepKey{EKeyCode::Down, true, -1, false},
    CStepKey{EKeyCode::PageUp, true, +1, true},  CStepKey{EKeyCode::PageDown, true, -1, true},
};

constexpr std::string_view commandCharacters = "+-dDeE";

const CStepKey* FindStepKey(EKeyCode key)
{
    const auto found = std::ranges::find(stepKeys, key, &CStepKey::key);
    return found != stepKeys.end() ? &*found : nullptr;
}

} // namespace

CParamKeyboardControl::CParamKeyboardControl(GUI::IKeyboardTarget* next, GUI::CLightWidget& widget,
                                             const std::vector<Controls::IParamControl*>& controls, int pixelRange)
    : CKeyboardTarget(next), widget(widget), allControls(controls), fineEditor(widget),
      interruption(widget, CGestureInterruption::EInput::Keyboard, [this] { ReleaseAxes(); })
{
    for (Controls::IParamControl* const control : controls)
        axes.emplace_back(*control, pixelRange);
}

void CParamKeyboardControl::OnKeyDown(const GUI::IKeyEvent& event)
{
    allControls.SetFineMode(IsFineInput(event));
    const auto handleKey = [&] {
        if (event.GetKeyCode() == EKeyCode::Character)
            TypeCharacter(event.GetChar(), event.GetRepeatCount());
        else
            PressKey(event.GetKeyCode(), event.GetRepeatCount());
    };
    if (ActOn(widget, handleKey))
        CKeyboardTarget::OnKeyDown(event);
}

void CParamKeyboardControl::OnKeyUp(const GUI::IKeyEvent& event)
{
    allControls.SetFineMode(IsFineInput(event));
    if (!WantsKey(event) || ActOn(widget, [&] { ReleaseAxes(); }))
        CKeyboardTarget::OnKeyUp(event);
}

bool CParamKeyboardControl::WantsKey(const GUI::IKeyEvent& event)
{
    const bool isCommand = commandCharacters.find(event.GetChar()) != std::string_view::npos;
    return isCommand || FindStepKey(event.GetKeyCode()) || CKeyboardTarget::WantsKey(event);
}

void CParamKeyboardControl::PressKey(EKeyCode key, int count)
{
    const CStepKey* const step = FindStepKey(key);
    if (!step)
        return;

    CGestureAxis& axis = step->vertical && axes.size() > 1 ? axes[1] : axes.front();
    if (!ActOn(widget, [&] { axis.GetGesture().Begin(); }))
        return;

    if (step->byPages)
        axis.StepByPages(step->direction * count);
    else
        axis.StepBy(step->direction * count);
}

void CParamKeyboardControl::TypeCharacter(char character, int count)
{
    switch (character)
    {
    case '+':
        StepMainValue(count);
        break;
    case '-':
        StepMainValue(-count);
        break;
    case 'd':
    case 'D':
        allControls.ResetToDefault();
        break;
    case 'e':
    case 'E':
        if (editable)
            fineEditor.Open(axes.back().GetControl(), GetDialogPoint());
        break;
    }
}

void CParamKeyboardControl::StepMainValue(int steps)
{
    // No release is ever reported for a character, so each one is a whole gesture.
    CGestureAxis& axis = axes.back();
    axis.GetGesture().Perform([&] { axis.StepBy(axis.GetControl().IsReverse() ? -steps : steps); });
}

void CParamKeyboardControl::ReleaseAxes()
{
    const auto self = widget.WatchLifetime();
    for (std::size_t index = 0; self.IsAlive() && index < axes.size(); ++index)
        axes[index].GetGesture().End();
}

} // namespace Nuvrel::DataModel::GUIWidgets
