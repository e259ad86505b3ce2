#include "gui/native/Widget.h"

#include "gui/events/FocusMessages.h"
#include "gui/events/MenuKey.h"
#include "gui/events/Win32Events.h"
#include "gui/handles/NativeHandles.h"
#include "gui/handles/ObjectHelpers.h"

namespace Nuvrel::GUI
{

bool CWidget::HandleKeyboardMessage(INativeEvent& event)
{
    if (ConsumeUsedMenuKey(event))
    {
        return true;
    }
    switch (event.GetMessage())
    {
    case WM_KEYDOWN:
    case WM_CHAR:
        HandleKey(event, &IKeyboardTarget::OnKeyDown);
        return true;
    case WM_KEYUP:
        HandleKey(event, &IKeyboardTarget::OnKeyUp);
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_HOTKEY:
    case WM_GETDLGCODE:
        return DispatchFocusMessage(event, GetKeyboardTarget(), nativeKeyboardTarget);
    default:
        return false;
    }
}

void CWidget::HandleKey(INativeEvent& event, void (IKeyboardTarget::*handler)(const IKeyEvent&))
{
    const auto self = WatchLifetime();
    const CWin32KeyEvent key(event);
    if (GetKeyboardTarget().WantsKey(key))
    {
        if (self.IsAlive())
        {
            (GetKeyboardTarget().*handler)(key);
        }
    }
    else if (const HWND parent = ::GetParent(event.GetHandle()))
    {
        PostMessageA(parent, event.GetMessage(), event.GetWParam(), event.GetLParam());
    }
}

bool CWidget::AcceptsMouseAt(const C2DPoint& point)
{
    if (!GetMouseSensitive())
    {
        return false;
    }
    Graphics::I2DGraphics* const graphics = GetGraphics();
    return !graphics || !IsTransparent() || GetCapture() == GetHandle() || graphics->HitTest(point);
}

bool CWidget::HandleMouseMessage(INativeEvent& event)
{
    const CWin32MouseEvent mouse(event);
    switch (event.GetMessage())
    {
    case WM_NCHITTEST:
        return HandleHitTest(event);
    case WM_MOUSEMOVE:
        HandleMouseMove(mouse);
        return true;
    case WM_MOUSEHOVER:
        GetMouseTarget().OnMouseHover(mouse);
        return true;
    case WM_MOUSELEAVE:
        // Not a mouse event: it tells nothing of the buttons, which a drag that goes on outside the window holds.
        HandleMouseLeave(Private::CEvent(event));
        return true;
    case WM_MOUSEWHEEL:
        GetMouseTarget().OnMouseWheel(CWin32MouseWheelEvent(event));
        return true;
    case WM_CAPTURECHANGED:
        HandleCaptureLoss(reinterpret_cast<HWND>(event.GetLParam()));
        return false;
    default:
        return HandleButtonMessage(mouse);
    }
}

bool CWidget::HandleButtonMessage(const IMouseEvent& event)
{
    switch (event.GetNativeEvent().GetMessage())
    {
    case WM_LBUTTONDOWN:
        HandlePress(event, MK_LBUTTON, &IMouseTarget::OnLeftButtonDown);
        return true;
    case WM_RBUTTONDOWN:
        HandlePress(event, MK_RBUTTON, &IMouseTarget::OnRightButtonDown);
        return true;
    case WM_MBUTTONDOWN:
        HandlePress(event, MK_MBUTTON, nullptr);
        return true;
    case WM_LBUTTONUP:
        HandleRelease(event, MK_LBUTTON, &IMouseTarget::OnLeftButtonUp, &IMouseTarget::OnLeftClick);
        return true;
    case WM_RBUTTONUP:
        HandleRelease(event, MK_RBUTTON, &IMouseTarget::OnRightButtonUp, &IMouseTarget::OnRightClick);
        return true;
    case WM_MBUTTONUP:
        HandleRelease(event, MK_MBUTTON, nullptr, nullptr);
        return true;
    case WM_LBUTTONDBLCLK:
        GetMouseTarget().OnLeftDoubleClick(event);
        return true;
    case WM_RBUTTONDBLCLK:
        GetMouseTarget().OnRightDoubleClick(event);
        return true;
    default:
        return false;
    }
}

bool CWidget::HandleHitTest(INativeEvent& event)
{
    if (AcceptsMouseAt(ObjectScreenToClient(*this, CWin32PositionEvent(event).GetPosition())))
    {
        return false;
    }
    event.SetResult(HTTRANSPARENT);
    return true;
}

bool CWidget::TellMouseTarget(MouseHandler handler, const IMouseEvent& event)
{
    const auto self = WatchLifetime();
    if (handler)
    {
        (GetMouseTarget().*handler)(event);
    }
    return self.IsAlive();
}

void CWidget::HandleMouseMove(const IMouseEvent& event)
{
    const auto self = WatchLifetime();
    if (!IsMouseOver())
    {
        StoreMouseOver(true);
        if (TellMouseTarget(&IMouseTarget::OnMouseEnter, event))
        {
            mouseOverEvents.Notify();
        }
    }
    if (self.IsAlive() && TellMouseTarget(&IMouseTarget::OnMouseMove, event) && pressedButtons != 0)
    {
        GetMouseTarget().OnMouseDrag(event);
    }
}

void CWidget::HandleMouseLeave(const IEvent& event)
{
    const auto self = WatchLifetime();
    StoreMouseOver(false);
    GetMouseTarget().OnMouseLeave(event);
    if (self.IsAlive())
    {
        mouseOverEvents.Notify();
    }
}

void CWidget::HandlePress(const IMouseEvent& event, WPARAM button, MouseHandler onDown)
{
    const auto self = WatchLifetime();
    NoteButtonPress();
    pressedButtons |= button;
    if (TellMouseTarget(onDown, event) && GetMouseSensitive())
    {
        SetFocus(true);
    }
    // The handler may have lost the press already, to a menu for one.
    if (self.IsAlive() && GetHandle() && HasOwnMouseTarget() && (pressedButtons & button) != 0)
    {
        SetCapture(GetHandle());
    }
}

void CWidget::HandleRelease(const IMouseEvent& event, WPARAM button, MouseHandler onUp, MouseHandler onClick)
{
    const bool wasPressed = (pressedButtons & button) != 0;
    pressedButtons &= ~button;
    if (pressedButtons == 0 && HasOwnMouseTarget())
    {
        ReleaseCapture();
    }
    if (TellMouseTarget(onUp, event) && wasPressed)
    {
        TellMouseTarget(onClick, event);
    }
}

void CWidget::HandleCaptureLoss(HWND newHolder)
{
    // A release of our own tells this window too, once no button is held.
    const WPARAM held = pressedButtons;
    if (newHolder == GetHandle() || held == 0)
    {
        return;
    }
    pressedButtons = 0;
    // A system control ends its own gestures; only a target of our own took the mouse.
    if (!HasOwnMouseTarget())
    {
        return;
    }

    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(GetHandle(), &cursor);
    CWin32NativeEvent native(GetHandle(), (held & MK_LBUTTON) != 0 ? WM_LBUTTONUP : WM_RBUTTONUP, 0,
                             MAKELPARAM(cursor.x, cursor.y));
    OnPressLost(CWin32MouseEvent(native), held);
}

void CWidget::OnPressLost(const IMouseEvent& release, WPARAM heldButtons)
{
    const auto self = WatchLifetime();
    if ((heldButtons & MK_LBUTTON) != 0)
    {
        GetMouseTarget().OnLeftButtonUp(release);
    }
    if (self.IsAlive() && (heldButtons & MK_RBUTTON) != 0)
    {
        GetMouseTarget().OnRightButtonUp(release);
    }
}

} // namespace Nuvrel::GUI
