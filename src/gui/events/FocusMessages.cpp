/*
 * Hands focus and hot-key messages to the target, wrapped in an event made for the call; true
 * tells the caller that the message is settled.
 */
#include "gui/events/FocusMessages.h"

#include "gui/events/Win32Events.h"

namespace Nuvrel::GUI
{

bool DispatchFocusMessage(INativeEvent& event, IKeyboardTarget& target, const IKeyboardTarget& nativeTarget)
{
    switch (event.GetMessage())
    {
    case WM_SETFOCUS:
        target.OnSetFocus(Private::CEvent(event));
        return true;
    case WM_KILLFOCUS:
        target.OnKillFocus(Private::CEvent(event));
        return true;
    case WM_HOTKEY:
        target.OnHotKey(CWin32HotKeyEvent(event));
        return true;
    case WM_GETDLGCODE:
        // For the native target no result is set, and the caller decides the answer.
        if (&target == &nativeTarget)
        {
            return false;
        }
        event.SetResult(DLGC_WANTALLKEYS);
        return true;
    default:
        return false;
    }
}

} // namespace Nuvrel::GUI
