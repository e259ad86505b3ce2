/*
 * Runs the system's message box with an activation context held until the user answers. The three
 * helpers differ only in their icon, and each shows a lone OK button.
 */
#include "gui/dialogs/MessageBoxes.h"

#include "gui/resources/ActivationContext.h"

#include <string>

namespace Nuvrel::GUI
{

int MessageBoxInActivationContext(HWND owner, Core::CTextView text, Core::CTextView caption, UINT type)
{
    const CScopedActivationContext context;
    // A view need not end in a NUL, so both are copied; the copies last until the call returns.
    return MessageBoxA(owner, std::string(text).c_str(), std::string(caption).c_str(), type);
}

int ShowInformationMessageBox(HWND owner, Core::CTextView text, Core::CTextView caption)
{
    return MessageBoxInActivationContext(owner, text, caption, MB_OK | MB_ICONINFORMATION);
}

int ShowWarningMessageBox(HWND owner, Core::CTextView text, Core::CTextView caption)
{
    return MessageBoxInActivationContext(owner, text, caption, MB_OK | MB_ICONWARNING);
}

int ShowErrorMessageBox(HWND owner, Core::CTextView text, Core::CTextView caption)
{
    return MessageBoxInActivationContext(owner, text, caption, MB_OK | MB_ICONERROR);
}

} // namespace Nuvrel::GUI
