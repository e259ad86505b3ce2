#include "gui/events/KeyboardTarget.h"

#include "gui/events/Forward.h"

namespace Nuvrel::GUI
{

void CKeyboardTarget::OnKeyDown(const IKeyEvent& event)
{
    Forward(GetNextKeyboardTarget(), &IKeyboardTarget::OnKeyDown, event);
}

void CKeyboardTarget::OnKeyUp(const IKeyEvent& event)
{
    Forward(GetNextKeyboardTarget(), &IKeyboardTarget::OnKeyUp, event);
}

void CKeyboardTarget::OnHotKey(const IHotKeyEvent& event)
{
    Forward(GetNextKeyboardTarget(), &IKeyboardTarget::OnHotKey, event);
}

void CKeyboardTarget::OnSetFocus(const IEvent& event)
{
    Forward(GetNextKeyboardTarget(), &IKeyboardTarget::OnSetFocus, event);
}

void CKeyboardTarget::OnKillFocus(const IEvent& event)
{
    Forward(GetNextKeyboardTarget(), &IKeyboardTarget::OnKillFocus, event);
}

bool CKeyboardTarget::WantsKey(const IKeyEvent& event)
{
    IKeyboardTarget* const next = GetNextKeyboardTarget();
    return next && next->WantsKey(event);
}

} // namespace Nuvrel::GUI
