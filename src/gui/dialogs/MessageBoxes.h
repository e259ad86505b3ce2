#pragma once

#include "foundation/system/windows/Win32.h"
#include "foundation/text/TextView.h"

// The system's message boxes. They are modal, take a null owner too, and give the identifier of the chosen button.

namespace Nuvrel::GUI
{

/// `type` is made of the system's MB_ flags.
int MessageBoxInActivationContext(HWND owner, Core::CTextView text, Core::CTextView caption, UINT type);

int ShowInformationMessageBox(HWND owner, Core::CTextView text, Core::CTextView caption);
int ShowWarningMessageBox(HWND owner, Core::CTextView text, Core::CTextView caption);
int ShowErrorMessageBox(HWND owner, Core::CTextView text, Core::CTextView caption);

} // namespace Nuvrel::GUI
