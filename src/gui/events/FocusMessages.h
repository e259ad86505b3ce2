#pragma once

#include "gui/events/KeyboardTarget.h"

namespace Nuvrel::GUI
{

/// Serves the keyboard messages that are not key strokes: focus changes, hot keys and WM_GETDLGCODE, to which any
/// target but the object's native one answers that it takes all keys. False if the message is left to the caller.
bool DispatchFocusMessage(INativeEvent& event, IKeyboardTarget& target, const IKeyboardTarget& nativeTarget);

} // namespace Nuvrel::GUI
