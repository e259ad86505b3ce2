#pragma once

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::GUI
{

/// Where the Tab key leads from the focused control: to its nearest enabled sibling that is a tab stop, going up the
/// z-order, or down if `backward`, and round at the end. If the window itself is focused, its top child is tried first.
///
/// Where no sibling qualifies, the result is the first that was tried; null if there was none to try.
HWND FindNextTabStop(HWND window, HWND focused, bool backward);

} // namespace Nuvrel::GUI
