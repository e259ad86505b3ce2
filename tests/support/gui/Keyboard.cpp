/*
 * Sends key messages straight to a window procedure and serves the queue after each, so that
 * whatever the handler posted has also run when a call returns. Modifiers are not sent as
 * messages: a CHeldKeys writes them into the thread's keyboard state and puts the former state
 * back when it dies.
 */
#include "support/gui/Keyboard.h"

#include "support/gui/MessagePump.h"

#include <algorithm>

namespace Nuvrel::Testing
{

namespace
{

// The modifier's value is the index, so the order of the keys must follow the enumeration.
UINT GetLeftHandKey(GUI::EModifier modifier)
{
    constexpr std::array<UINT, 3> keys{VK_LMENU, VK_LSHIFT, VK_LCONTROL};
    return keys.at(static_cast<std::size_t>(modifier));
}

/// The codes of these keys are also those of their characters.
bool TypesItself(UINT virtualKey)
{
    constexpr std::array<UINT, 5> keys{VK_RETURN, VK_TAB, VK_ESCAPE, VK_SPACE, VK_BACK};
    return std::ranges::find(keys, virtualKey) != keys.end();
}

void SendKey(HWND window, UINT message, WPARAM key, LPARAM details)
{
    SendMessageA(window, message, key, details);
    PumpMessages();
}

} // namespace

CHeldKeys::CHeldKeys(Modifiers modifiers)
{
    constexpr BYTE down = 0x80;
    GetKeyboardState(stateBefore.data());
    auto state = stateBefore;
    for (const GUI::EModifier modifier : modifiers)
    {
        // Both codes are set, as with a real key, since a handler may ask for VK_SHIFT or for
        // VK_LSHIFT.
        state.at(GUI::ModifierToVirtualKey(modifier)) = down;
        state.at(GetLeftHandKey(modifier)) = down;
    }
    SetKeyboardState(state.data());
}

CHeldKeys::~CHeldKeys()
{
    SetKeyboardState(stateBefore.data());
}

void KeyDown(HWND window, UINT virtualKey, int repeatCount)
{
    SendKey(window, WM_KEYDOWN, virtualKey, repeatCount);
}

void KeyUp(HWND window, UINT virtualKey)
{
    // Gives 0xC0000001: a count of 1, with the bits for "was down before" and "is being released".
    SendKey(window, WM_KEYUP, virtualKey, MAKELPARAM(1, KF_UP | KF_REPEAT));
}

void PressKey(HWND window, UINT virtualKey, Modifiers modifiers)
{
    const CHeldKeys held(modifiers);
    KeyDown(window, virtualKey);
    if (TypesItself(virtualKey))
    {
        SendKey(window, WM_CHAR, virtualKey, 1);
    }
    KeyUp(window, virtualKey);
}

void TypeText(HWND window, std::string_view text)
{
    for (const char character : text)
    {
        // Without the cast, a signed char such as 0xE9 would be sign-extended into a huge WPARAM.
        SendKey(window, WM_CHAR, static_cast<unsigned char>(character), 1);
    }
}

} // namespace Nuvrel::Testing
