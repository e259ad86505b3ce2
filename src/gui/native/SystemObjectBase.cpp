#include "gui/native/SystemObjectBase.h"

#include "gui/events/Win32Events.h"
#include "gui/handles/NativeHandles.h"

namespace Nuvrel::GUI
{

namespace
{

WNDPROC ExchangeProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace

CSystemObjectBase::~CSystemObjectBase()
{
    deletionEvents.Notify();
}

void CSystemObjectBase::Destroy()
{
    DestroyWidgetHandle(GetHandle());
}

bool CSystemObjectBase::IsVisible() const
{
    return IsWidgetHandleVisible(GetHandle());
}

void CSystemObjectBase::BringToFront()
{
    BringWidgetHandleToFront(GetHandle());
}

void CSystemObjectBase::SetFocus(bool focus)
{
    if (focus)
    {
        FocusWidgetHandle(GetHandle());
    }
    else if (HasFocus())
    {
        ::SetFocus(nullptr);
    }
}

bool CSystemObjectBase::HasFocus() const
{
    return WidgetHandleHasFocus(GetHandle());
}

void CSystemObjectBase::CallDefaultProc(INativeEvent& event)
{
    const HWND window = GetHandle();
    if (!window || window != event.GetHandle())
    {
        event.SetResult(0);
        return;
    }
    const WNDPROC procedure = previousProcedure ? previousProcedure : &DefWindowProcA;
    event.SetResult(CallWindowProcA(procedure, window, event.GetMessage(), event.GetWParam(), event.GetLParam()));
}

void CSystemObjectBase::HandleEvent(INativeEvent& event)
{
    const auto self = WatchLifetime();
    const bool wasEnabled = IsEnabled();
    const bool goesOn = PreDispatch(event);
    if (!self.IsAlive())
    {
        return;
    }

    const bool enabledChanged = event.GetMessage() == WM_ENABLE && IsEnabled() != wasEnabled;
    if (goesOn)
    {
        HandleNativeEvent(event);
    }
    if (enabledChanged && self.IsAlive())
    {
        enableEvents.Notify();
    }
    if (self.IsAlive())
    {
        NotifyEventProviders(event);
    }
}

bool CSystemObjectBase::PreDispatch(INativeEvent& event)
{
    switch (event.GetMessage())
    {
    case WM_ENABLE:
        StoreEnabled(CWin32EnableEvent(event).IsEnabled());
        return true;
    case WM_TIMER:
        timerProvider.RunTimer(event.GetWParam());
        return true;
    case CWin32ThreadInvokerBase::invokeMessage:
        return &GetThreadInvoker() != &threadInvoker || !threadInvoker.Dispatch(event.GetWParam(), event.GetLParam());
    default:
        return true;
    }
}

void CSystemObjectBase::NotifyEventProviders(INativeEvent& event)
{
    const auto self = WatchLifetime();
    switch (event.GetMessage())
    {
    case WM_DESTROY:
        destroyEvents.Notify();
        break;
    case WM_SIZE:
        sizeEvents.Notify();
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        focusEvents.Notify();
        break;
    }
    if (self.IsAlive())
    {
        inputEvents.Notify(Private::CEvent(event));
    }
}

void CSystemObjectBase::Subclass(HWND window, WNDPROC procedure)
{
    if (const WNDPROC replaced = ExchangeProcedure(window, procedure); replaced != procedure)
    {
        previousProcedure = replaced;
    }
    windowHandle = window;
    threadInvoker.SetWindowHandle(window);
    timerProvider.ArmAll();
}

void CSystemObjectBase::Unsubclass()
{
    timerProvider.DisarmAll();
    const HWND window = windowHandle.exchange(nullptr);
    if (const WNDPROC previous = std::exchange(previousProcedure, nullptr))
    {
        ExchangeProcedure(window, previous);
    }
    threadInvoker.SetWindowHandle(nullptr);
    threadInvoker.DiscardPending();
}

DWORD CSystemObjectBase::AddStateStyles(DWORD style) const
{
    return style | (GetVisible() ? WS_VISIBLE : 0) | (IsEnabled() ? 0 : WS_DISABLED);
}

} // namespace Nuvrel::GUI
