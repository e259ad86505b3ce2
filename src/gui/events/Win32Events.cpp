#include "gui/events/Win32Events.h"

#include "gui/events/Keys.h"

#include <array>
#include <utility>

namespace Nuvrel::GUI
{

namespace
{

constexpr WPARAM extraButtonFlags = MK_XBUTTON1 | MK_XBUTTON2;
constexpr WPARAM allButtonFlags = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | extraButtonFlags;

WPARAM GetButtonFlags(EMouseButton button)
{
    switch (button)
    {
    case EMouseButton::Left:
        return MK_LBUTTON;
    case EMouseButton::Right:
        return MK_RBUTTON;
    case EMouseButton::Middle:
        return MK_MBUTTON;
    case EMouseButton::Extra:
        return extraButtonFlags;
    }
    return 0;
}

/// The flags of the buttons held down, as far as the thread has read its input.
WPARAM GetHeldButtonFlags()
{
    constexpr std::array<std::pair<UINT, WPARAM>, 5> buttons{{
        {VK_LBUTTON, MK_LBUTTON},
        {VK_RBUTTON, MK_RBUTTON},
        {VK_MBUTTON, MK_MBUTTON},
        {VK_XBUTTON1, MK_XBUTTON1},
        {VK_XBUTTON2, MK_XBUTTON2},
    }};
    WPARAM flags = 0;
    for (const auto& [key, flag] : buttons)
    {
        if (IsVirtualKeyDown(key))
        {
            flags |= flag;
        }
    }
    return flags;
}

/// The two signed words of the second parameter.
C2DPoint UnpackPoint(const INativeEvent& event)
{
    return {static_cast<SHORT>(LOWORD(event.GetLParam())), static_cast<SHORT>(HIWORD(event.GetLParam()))};
}

} // namespace

CWin32NativeEvent::CWin32NativeEvent(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
    : handle(handle), message(message), wParam(wParam), lParam(lParam)
{
}

CWin32NativeEvent::CWin32NativeEvent(const INativeEvent& other)
    : CWin32NativeEvent(other.GetHandle(), other.GetMessage(), other.GetWParam(), other.GetLParam())
{
}

CWin32NativeEvent::CWin32NativeEvent(const CWin32NativeEvent& other) : CWin32NativeEvent(other.GetNativeEvent()) {}

C2DPoint CWin32PositionEvent::GetPosition() const
{
    return UnpackPoint(GetNativeEvent()) + offset;
}

bool CWin32InputEvent::IsModifierDown(EModifier modifier) const
{
    return IsVirtualKeyDown(ModifierToVirtualKey(modifier));
}

bool CWin32MouseEvent::IsButtonDown(EMouseButton button) const
{
    return (GetHeldButtons() & GetButtonFlags(button)) != 0;
}

bool CWin32MouseEvent::IsAnyButtonDown() const
{
    return (GetHeldButtons() & allButtonFlags) != 0;
}

WPARAM CWin32MouseEvent::GetHeldButtons() const
{
    const INativeEvent& event = GetNativeEvent();
    return event.GetMessage() == WM_MOUSEHOVER ? event.GetWParam() | GetHeldButtonFlags() : event.GetWParam();
}

int CWin32MouseWheelEvent::GetWheelSteps() const
{
    return GET_WHEEL_DELTA_WPARAM(GetNativeEvent().GetWParam()) / WHEEL_DELTA;
}

EKeyCode CWin32KeyEvent::GetKeyCode() const
{
    const INativeEvent& event = GetNativeEvent();
    return event.GetMessage() == WM_CHAR ? EKeyCode::Character
                                         : VirtualKeyToKeyCode(static_cast<UINT>(event.GetWParam()));
}

char CWin32KeyEvent::GetChar() const
{
    const INativeEvent& event = GetNativeEvent();
    return event.GetMessage() == WM_CHAR ? static_cast<char>(event.GetWParam()) : noCharacter;
}

int CWin32KeyEvent::GetRepeatCount() const
{
    return LOWORD(GetNativeEvent().GetLParam());
}

UINT CWin32HotKeyEvent::GetKey() const
{
    return HIWORD(GetNativeEvent().GetLParam());
}

UINT CWin32HotKeyEvent::GetModifiers() const
{
    return LOWORD(GetNativeEvent().GetLParam());
}

C2DRectangle CWin32OpenEvent::GetRect() const
{
    const auto& creation = *reinterpret_cast<const CREATESTRUCTA*>(GetNativeEvent().GetLParam());
    return {creation.x, creation.y, creation.cx, creation.cy};
}

C2DSize CWin32SizeEvent::GetSize() const
{
    const C2DPoint corner = UnpackPoint(GetNativeEvent());
    return {corner.x, corner.y};
}

bool CWin32EnableEvent::IsEnabled() const
{
    return GetNativeEvent().GetWParam() == TRUE;
}

} // namespace Nuvrel::GUI
