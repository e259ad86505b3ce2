#pragma once

#include "foundation/system/windows/Win32.h"
#include "foundation/text/CharString.h"

#include <vector>

namespace Nuvrel::GUI
{

/// Chooses the icon of a message box. Any other value shows none.
enum class EMessageSeverity
{
    None,
    Information,
    Error,
    Warning
};

/// What a message box with buttons of the caller's choosing shows.
struct CMessageBoxRequest
{
    static constexpr int maxButtons = 4;

    HWND owner = nullptr;
    Core::CCharString text{};
    Core::CCharString caption{};

    /// Only the first four count, and only 259 characters of them in all. Without any, the box has an OK button.
    std::vector<Core::CCharString> buttonLabels{};

    EMessageSeverity severity = EMessageSeverity::None;
};

/// The answer of a box that was closed without a button.
inline constexpr int noMessageBoxButton = -1;

/// Shows the box modally. Gives the index of the chosen button, from 0, or `noMessageBoxButton`.
int ShowMessageBoxWithButtons(const CMessageBoxRequest& request);

inline int ShowCustomMessageBox(const CMessageBoxRequest& request)
{
    return ShowMessageBoxWithButtons(request);
}

} // namespace Nuvrel::GUI
