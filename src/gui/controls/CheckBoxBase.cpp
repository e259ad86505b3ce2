/*
 * Passes a click on in a fixed order: the base handles the message, then the events handler acts,
 * then the click event fires.
 */
#include "gui/controls/CheckBoxBase.h"

namespace Nuvrel::GUI::Widgets
{

CCheckBoxBase::CCheckBoxBase()
{
    SetSize({13, 13});
}

bool CCheckBoxBase::CreateNativeWindow(IWidget& parent)
{
    if (!CreateButton(BS_AUTOCHECKBOX, parent))
        return false;

    Invalidate();
    return true;
}

void CCheckBoxBase::HandleNativeEvent(INativeEvent& event)
{
    const auto self = WatchLifetime();
    CButtonBase::HandleNativeEvent(event);
    if (!IsNotification(event, BN_CLICKED))
        return;

    GetEventsHandler().OnClick();
    // OnClick may have deleted the box, and clickEvents with it.
    if (self.IsAlive())
        clickEvents.Notify();
}

} // namespace Nuvrel::GUI::Widgets
