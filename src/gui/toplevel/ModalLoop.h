#pragma once

#include "foundation/system/windows/Win32.h"

#include <functional>

namespace Nuvrel::GUI
{

/// Serves all messages of the calling thread for as long as the condition holds, which only a message can change.
///
/// The blocked window, unless it is null, is disabled meanwhile; afterwards it gets its former state and the focus.
/// A WM_QUIT is meant for the host's own loop, so it is held back and posted again at the end.
void RunModalLoop(HWND blockedWindow, const std::function<bool()>& keepRunning);

} // namespace Nuvrel::GUI
