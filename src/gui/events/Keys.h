#pragma once

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::GUI
{

/// The keys that widgets tell apart.
enum class EKeyCode
{
    Character = 0, ///< Not a key, but the character that one has typed.
    Enter,
    Space,
    Tab,
    Escape,
    Shift,
    Alt,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Delete,
    Backspace,
    Other
};

/// A key that changes the meaning of other input while it is held.
enum class EModifier
{
    Alt = 0,
    Shift = 1,
    Control = 2
};

EKeyCode VirtualKeyToKeyCode(UINT virtualKey);

/// 0 for what stands for no particular key.
UINT KeyCodeToVirtualKey(EKeyCode code);
UINT ModifierToVirtualKey(EModifier modifier);

/// Whether the key was held when the message now being handled was queued.
bool IsVirtualKeyDown(UINT virtualKey);

} // namespace Nuvrel::GUI
