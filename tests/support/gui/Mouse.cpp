/*
 * Imitates a mouse by sending messages directly to one window, while the object remembers the
 * position and the buttons held. Those two, with the modifiers read from the keyboard state, make
 * up the parameters of nearly every message. Clicks, double clicks and drags are built from moves,
 * presses and releases, in the order in which Windows would report them.
 */
#include "support/gui/Mouse.h"

#include "gui/handles/NativeHandles.h"

#include <array>

namespace Nuvrel::Testing
{

namespace
{

// What Windows uses for one button: its flag in the wParam of mouse messages, its code in the
// keyboard state, and its three messages.
struct CButtonMessages
{
    WPARAM flag;
    UINT virtualKey;
    UINT down;
    UINT up;
    UINT doubleClick;
};

// Indexed by the value of the mouse button, so the order must follow that enumeration.
constexpr std::array<CButtonMessages, 3> buttons{{
    {MK_LBUTTON, VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
    {MK_RBUTTON, VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
    {MK_MBUTTON, VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
}};

const CButtonMessages& GetMessages(GUI::EMouseButton button)
{
    return buttons.at(static_cast<std::size_t>(button));
}

/// A widget asks to be told when the mouse leaves. The real pointer is elsewhere, so it would be told at once.
void CancelTracking(HWND window)
{
    TRACKMOUSEEVENT cancellation{sizeof cancellation, TME_CANCEL | TME_HOVER | TME_LEAVE, window, 0};
    TrackMouseEvent(&cancellation);
    MSG leave{};
    // Cancelling stops later notices only; one that is already in the queue has to be taken out.
    while (PeekMessageA(&leave, nullptr, WM_MOUSELEAVE, WM_MOUSELEAVE, PM_REMOVE))
    {
    }
}

} // namespace

void CMouse::LoseToAnotherWindow()
{
    const HWND thief = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // Taking the capture sends WM_CAPTURECHANGED to a window of this thread that had it. The
    // buttons are then forgotten without any button-up message, so the capture change is the only
    // sign that the press is over.
    SetCapture(thief);
    heldButtons = 0;
    ReleaseCapture();
    DestroyWindow(thief);
}

void CMouse::MoveTo(const Core::C2DPoint& point)
{
    position = point;
    Send(WM_MOUSEMOVE);
    CancelTracking(window);
}

void CMouse::Press(EButton button)
{
    // The flags of a button-down include the button itself and those of a button-up do not. With
    // Shift held, a left press sends 0x0005 and its release 0x0004.
    heldButtons |= GetMessages(button).flag;
    Send(GetMessages(button).down);
}

void CMouse::Release(EButton button)
{
    heldButtons &= ~GetMessages(button).flag;
    Send(GetMessages(button).up);
}

void CMouse::Click(const Core::C2DPoint& point, EButton button)
{
    MoveTo(point);
    Press(button);
    Release(button);
}

void CMouse::DoubleClick(const Core::C2DPoint& point, EButton button)
{
    Click(point, button);
    heldButtons |= GetMessages(button).flag;
    // Windows sends a double-click message only to classes with CS_DBLCLKS; others get a second
    // button-down. The whole sequence is thus down, up, double (or down), up.
    const bool wantsDoubleClicks = (GetClassLongPtrA(window, GCL_STYLE) & CS_DBLCLKS) != 0;
    Send(wantsDoubleClicks ? GetMessages(button).doubleClick : GetMessages(button).down);
    Release(button);
}

void CMouse::Drag(const Core::C2DPoint& from, const Core::C2DPoint& to, EButton button)
{
    MoveTo(from);
    Press(button);
    MoveTo(to);
    Release(button);
}

void CMouse::Wheel(double notches)
{
    // Unlike the other mouse messages, the wheel message carries screen coordinates.
    const Core::C2DPoint onScreen = GUI::WidgetHandleClientToScreen(window, position);
    // A notch is 120, so -0.5 gives -60, which travels in the high word as 0xFFC4. The signed 16
    // bits hold up to 273 notches.
    const int delta = Core::RoundToInt(notches * WHEEL_DELTA);
    SendMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(GetKeyFlags(), delta), MAKELPARAM(onScreen.x, onScreen.y));
}

void CMouse::Hover()
{
    Send(WM_MOUSEHOVER);
}

void CMouse::HoverNamingNoButton()
{
    std::array<BYTE, 256> before{};
    GetKeyboardState(before.data());
    auto held = before;
    for (const CButtonMessages& button : buttons)
    {
        if ((heldButtons & button.flag) != 0)
        {
            // The high bit marks a key as down. The state is put back after the message, so the
            // buttons seem held only while its handler runs.
            held.at(button.virtualKey) = 0x80;
        }
    }
    SetKeyboardState(held.data());
    SendMessageA(window, WM_MOUSEHOVER, GetKeyFlags() & ~heldButtons, MAKELPARAM(position.x, position.y));
    SetKeyboardState(before.data());
}

void CMouse::Leave()
{
    SendMessageA(window, WM_MOUSELEAVE, 0, 0);
}

void CMouse::Send(UINT message)
{
    SendMessageA(window, message, GetKeyFlags(), MAKELPARAM(position.x, position.y));
}

WPARAM CMouse::GetKeyFlags() const
{
    return heldButtons | (GUI::IsVirtualKeyDown(VK_SHIFT) ? MK_SHIFT : 0) |
           (GUI::IsVirtualKeyDown(VK_CONTROL) ? MK_CONTROL : 0);
}

} // namespace Nuvrel::Testing
