#include "gui/events/Keys.h"

#include <algorithm>
#include <array>

namespace Nuvrel::GUI
{

namespace
{

struct CKey
{
    EKeyCode code;
    UINT virtualKey;
};

constexpr std::array keys{
    CKey{EKeyCode::Character, 0},      CKey{EKeyCode::Enter, VK_RETURN},  CKey{EKeyCode::Space, VK_SPACE},
    CKey{EKeyCode::Tab, VK_TAB},       CKey{EKeyCode::Escape, VK_ESCAPE}, CKey{EKeyCode::Shift, VK_SHIFT},
    CKey{EKeyCode::Alt, VK_MENU},      CKey{EKeyCode::Up, VK_UP},         CKey{EKeyCode::Down, VK_DOWN},
    CKey{EKeyCode::Left, VK_LEFT},     CKey{EKeyCode::Right, VK_RIGHT},   CKey{EKeyCode::PageUp, VK_PRIOR},
    CKey{EKeyCode::PageDown, VK_NEXT}, CKey{EKeyCode::Delete, VK_DELETE}, CKey{EKeyCode::Backspace, VK_BACK},
};

} // namespace

EKeyCode VirtualKeyToKeyCode(UINT virtualKey)
{
    const auto key = std::ranges::find(keys, virtualKey, &CKey::virtualKey);
    return key == keys.end() ? EKeyCode::Other : key->code;
}

UINT KeyCodeToVirtualKey(EKeyCode code)
{
    const auto key = std::ranges::find(keys, code, &CKey::code);
    return key == keys.end() ? 0 : key->virtualKey;
}

UINT ModifierToVirtualKey(EModifier modifier)
{
    switch (modifier)
    {
    case EModifier::Alt:
        return VK_MENU;
    case EModifier::Shift:
        return VK_SHIFT;
    case EModifier::Control:
        return VK_CONTROL;
    }
    return 0;
}

bool IsVirtualKeyDown(UINT virtualKey)
{
    return GetKeyState(static_cast<int>(virtualKey)) < 0;
}

} // namespace Nuvrel::GUI
