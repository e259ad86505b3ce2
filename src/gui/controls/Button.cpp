/*
 * Turns the native button's click notifications into click events, and gives the button its
 * default look on focus.
 */
#include "gui/controls/Button.h"

namespace Nuvrel::GUI::Widgets
{

CButton::CButton()
{
    SetSize({75, 23});
}

void CButton::SetDefault(bool isDefault)
{
    SetStyle(BS_DEFPUSHBUTTON, isDefault);
    Invalidate();
}

void CButton::HandleNativeEvent(INativeEvent& event)
{
    if (event.GetMessage() == WM_SETFOCUS)
        SetDefault(true);

    // Nothing may touch the button after Notify, as a listener can delete it.
    if (IsNotification(event, BN_CLICKED))
        clickEvents.Notify();
    else if (!IsNotification(event, BN_DOUBLECLICKED))
        CButtonBase::HandleNativeEvent(event);
}

} // namespace Nuvrel::GUI::Widgets
