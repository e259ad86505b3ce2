#include "gui/events/NativeTargets.h"

#include "gui/events/Win32Events.h"

namespace Nuvrel::GUI
{

namespace
{

/// The dialog codes, any of which claims the key for a control that is not an edit box.
LRESULT GetClaimingCodes(EKeyCode key)
{
    switch (key)
    {
    case EKeyCode::Character:
        return DLGC_WANTCHARS;
    case EKeyCode::Enter:
        return DLGC_DEFPUSHBUTTON;
    case EKeyCode::Space:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON;
    case EKeyCode::Tab:
        return DLGC_WANTTAB;
    case EKeyCode::Up:
    case EKeyCode::Down:
    case EKeyCode::Left:
    case EKeyCode::Right:
        return DLGC_WANTARROWS;
    default:
        return 0;
    }
}

} // namespace

bool CNativeKeyboardTarget::WantsKey(const IKeyEvent& event)
{
    const INativeEvent& native = event.GetNativeEvent();
    CWin32NativeEvent question(native.GetHandle(), WM_GETDLGCODE, native.GetWParam(), 0);
    PassOn(question);

    const LRESULT codes = question.GetResult();
    const EKeyCode key = event.GetKeyCode();
    if (codes & DLGC_WANTALLKEYS)
    {
        return true;
    }
    const bool isEditBox = (codes & DLGC_HASSETSEL) != 0;
    if (isEditBox && key != EKeyCode::Tab)
    {
        return key != EKeyCode::Enter && key != EKeyCode::Escape;
    }
    return (codes & GetClaimingCodes(key)) != 0;
}

} // namespace Nuvrel::GUI
