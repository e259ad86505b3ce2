#include "gui/native/WidgetBase.h"

#include "foundation/system/windows/WindowProcedure.h"
#include "gui/events/Win32Events.h"
#include "gui/handles/HandleProperties.h"
#include "gui/handles/NativeHandles.h"
#include "gui/handles/ObjectHelpers.h"
#include "gui/resources/CursorHandles.h"

#include <algorithm>
#include <vector>

namespace Nuvrel::GUI
{

namespace
{

bool IsWindowOfThisThread(HWND window)
{
    return window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

/// The control that a notification should go back to, if any.
HWND GetNotifyingControl(const INativeEvent& event)
{
    if (event.GetMessage() == WM_NOTIFY)
    {
        const auto* const header = reinterpret_cast<const NMHDR*>(event.GetLParam());
        return header ? header->hwndFrom : nullptr;
    }
    const auto control = reinterpret_cast<HWND>(event.GetLParam());
    if (event.GetMessage() == WM_COMMAND)
    {
        return control;
    }

    // Only a widget knows how to choose its own colours.
    return control != event.GetHandle() && HasWidgetObject(control) ? control : nullptr;
}

/// Lets a control answer its own notification. False if there is no control to ask.
bool Reflect(INativeEvent& event)
{
    const HWND control = GetNotifyingControl(event);
    if (control)
    {
        event.SetResult(SendMessageA(control, Reflected(event.GetMessage()), event.GetWParam(), event.GetLParam()));
    }
    return control != nullptr;
}

} // namespace

CWidgetBase::CWidgetBase() : drawer(*this, false) {}

CWidgetBase::~CWidgetBase()
{
    DetachAndDestroy();
}

void CWidgetBase::SetVisible(bool show)
{
    if (StoreVisible(show))
    {
        GetThreadInvoker().InvokeAsync([this] { ApplyVisible(); });
        visibilityEvents.Notify();
    }
}

void CWidgetBase::SetEnabled(bool enable)
{
    if (!StoreEnabled(enable))
    {
        return;
    }
    if (const HWND window = GetHandle())
    {
        GetThreadInvoker().InvokeAsync([this] { ApplyEnabled(); });
        EnableWidgetHandle(window, enable);

        // What is out of date is not guarded by a lock, so other threads leave the repaint to the queued command.
        if (IsWindowOfThisThread(window))
        {
            Invalidate();
        }
    }
    enableEvents.Notify();
}

void CWidgetBase::ApplyVisible()
{
    const auto self = WatchLifetime();
    const bool show = GetVisible();
    if (!show)
    {
        Invalidate();
    }
    ShowWidgetHandle(GetHandle(), show);
    if (show && self.IsAlive())
    {
        Invalidate();
    }
}

void CWidgetBase::ApplyEnabled()
{
    Invalidate();
    EnableWidgetHandle(GetHandle(), IsEnabled());
}

void CWidgetBase::InvalidateRect(const C2DRectangle& area)
{
    InvalidateNativeRect(area, false);
    InvalidateWindowsAbove(area);
}

void CWidgetBase::Invalidate()
{
    InvalidateRect({C2DPoint(), GetClientSize()});
}

void CWidgetBase::InvalidateNativeRect(const C2DRectangle& area, bool allChildren)
{
    const HWND window = GetHandle();
    if (!window || area.IsEmpty())
    {
        return;
    }

    const RECT nativeArea = Graphics::ToNativeRect(area);
    ::InvalidateRect(window, &nativeArea, TRUE);
    if (autoUpdate && !updatePending && IsVisible())
    {
        updatePending = GetThreadInvoker().InvokeAsync([this] { UpdateNow(); });
    }

    InvalidateTransparentChildren(window, ToScreen(area), allChildren);
}

void CWidgetBase::InvalidateWindowsAbove(const C2DRectangle& area)
{
    // The levels that are shown, up to the first that is not. While a window around them is going, they go with it and
    // are never shown again: nothing is walked then.
    std::vector<HWND> levels;
    HWND level = GetHandle();
    for (const CWidgetBase* widget = this; widget && IsChildWindowHandle(level);
         level = ::GetParent(level), widget = GetWidgetObjectOfHandle(level))
    {
        if (widget->windowGoing)
        {
            return;
        }
        if (!HasWindowStyleBits(level, WS_VISIBLE))
        {
            break;
        }
        levels.push_back(level);
    }

    const C2DRectangle screenArea = ToScreen(area);
    for (const HWND shown : levels)
    {
        InvalidateTransparentSiblings(shown, EZOrder::Above, screenArea);
    }
}

C2DRectangle CWidgetBase::ToScreen(const C2DRectangle& area) const
{
    return {ObjectClientToScreen(*this, area.GetOrigin()), area.GetSize()};
}

void CWidgetBase::UpdateNow()
{
    updatePending = false;
    if (GetHandle())
    {
        UpdateWindow(GetHandle());
    }
}

void CWidgetBase::Attach(HWND window)
{
    if (GetHandle() && GetHandle() != window)
    {
        Detach();
    }
    SetWidgetObjectOfHandle(window, this);
    Subclass(window, &WindowProc);
    windowGoing = false;
}

void CWidgetBase::Detach()
{
    SetWidgetObjectOfHandle(GetHandle(), nullptr);
    Unsubclass();
    updatePending = false;
}

void CWidgetBase::DetachAndDestroy()
{
    const HWND window = GetHandle();
    CWidgetBase::Detach();
    DestroyWidgetHandle(window);
}

LRESULT CALLBACK CWidgetBase::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return System::GuardWindowProcedure(window, message, wParam, lParam, [&] {
        CWidgetBase* const widget = GetWidgetObjectOfHandle(window);
        if (!widget)
        {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        CWin32NativeEvent event(window, message, wParam, lParam);
        widget->HandleEvent(event);
        return event.GetResult();
    });
}

bool CWidgetBase::PreDispatch(INativeEvent& event)
{
    switch (event.GetMessage())
    {
    case WM_DESTROY:
        threadInvoker.SetWindowHandle(nullptr);
        windowGoing = windowGoing || event.GetHandle() == GetHandle();
        return true;
    case WM_MOVE:
    case WM_SIZE:
        StoreGeometry();
        return true;
    case WM_SETCURSOR:
        return !ApplyCursor(event);
    case WM_NOTIFY:
    case WM_COMMAND:
        Reflect(event);
        return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return !Reflect(event);
    case WM_MOUSEMOVE:
        TrackMouse();
        return true;
    default:
        return CWidgetRoot::PreDispatch(event);
    }
}

void CWidgetBase::NotifyEventProviders(INativeEvent& event)
{
    const auto self = WatchLifetime();
    if (event.GetMessage() == WM_MOUSEHOVER)
    {
        hoverEvents.Notify(CWin32PositionEvent(event).GetPosition());
    }
    if (self.IsAlive())
    {
        CWidgetRoot::NotifyEventProviders(event);
    }
    if (self.IsAlive() && event.GetMessage() == WM_NCDESTROY && event.GetHandle() == GetHandle())
    {
        Detach();
    }
}

bool CWidgetBase::ApplyCursor(INativeEvent& event) const
{
    const ICursor* const cursor = GetCursor();
    if (cursor)
    {
        SetCurrentCursorHandle(cursor->GetHandle());
        event.SetResult(TRUE);
    }
    return cursor != nullptr;
}

void CWidgetBase::TrackMouse()
{
    TRACKMOUSEEVENT request{sizeof request, TME_HOVER | TME_LEAVE, GetHandle(), HOVER_DEFAULT};
    TrackMouseEvent(&request);

    // A plug-in must not take the focus from another window just because the mouse passes over it.
    if (GetAutoFocus() && (!IsChildWindow() || IsObjectWindowActive(*this)))
    {
        SetFocus(true);
    }
}

} // namespace Nuvrel::GUI
