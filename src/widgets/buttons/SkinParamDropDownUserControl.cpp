/*
 * Takes the reset click and the reset keys ahead of the next targets, and forwards an event only
 * if no reset was tried or ActOn returned true.
 */
#include "widgets/buttons/SkinParamDropDownUserControl.h"

#include "widgets/gestures/ActOn.h"

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

bool IsResetKey(const GUI::IKeyEvent& event)
{
    // Compares the typed character rather than a key code, so both cases have to be listed.
    return event.GetChar() == 'd' || event.GetChar() == 'D';
}

} // namespace

CSkinParamDropDownUserControl::CSkinParamDropDownUserControl(GUI::IMouseTarget* nextMouse,
                                                             GUI::IKeyboardTarget* nextKeyboard,
                                                             const GUI::CLightWidget& widget,
                                                             Controls::IParamControl& control)
    : CMouseTarget(nextMouse), CKeyboardTarget(nextKeyboard), widget(widget), gesture({&control})
{
}

void CSkinParamDropDownUserControl::OnRightClick(const GUI::IMouseEvent& event)
{
    if (ActOn(widget, [this] { gesture.PerformReset(); }))
        CMouseTarget::OnRightClick(event);
}

void CSkinParamDropDownUserControl::OnKeyDown(const GUI::IKeyEvent& event)
{
    // Other keys short-circuit past ActOn and go straight to the next target.
    if (!IsResetKey(event) || ActOn(widget, [this] { gesture.ResetToDefault(); }))
        CKeyboardTarget::OnKeyDown(event);
}

bool CSkinParamDropDownUserControl::WantsKey(const GUI::IKeyEvent& event)
{
    // Has to claim the same keys that OnKeyDown acts on, hence the shared test.
    return IsResetKey(event) || CKeyboardTarget::WantsKey(event);
}

} // namespace Nuvrel::DataModel::GUIWidgets
