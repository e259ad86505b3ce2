#pragma once

#include "gui/events/Keys.h"

#include <array>
#include <initializer_list>
#include <string_view>

// Keys are sent straight to a window, which for what a user types is GetFocus(). A key that a widget does not want is
// posted to its parent, so each function serves the queue afterwards.

namespace Nuvrel::Testing
{

using Modifiers = std::initializer_list<GUI::EModifier>;

/// Holds modifier keys down, for the keyboard and the mouse alike: `const CHeldKeys fine{EModifier::Shift};`
class CHeldKeys
{
public:
    CHeldKeys(Modifiers modifiers);
    CHeldKeys(const CHeldKeys&) = delete;
    CHeldKeys& operator=(const CHeldKeys&) = delete;
    ~CHeldKeys();

private:
    std::array<BYTE, 256> stateBefore{};
};

void KeyDown(HWND window, UINT virtualKey, int repeatCount = 1);
void KeyUp(HWND window, UINT virtualKey);

/// Down and up again. Enter, Tab, Escape, Space and Backspace also type their character in between.
void PressKey(HWND window, UINT virtualKey, Modifiers modifiers = {});

/// The characters alone.
void TypeText(HWND window, std::string_view text);

} // namespace Nuvrel::Testing
