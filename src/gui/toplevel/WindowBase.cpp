#include "gui/toplevel/WindowBase.h"

#include "foundation/system/windows/WindowProcedure.h"
#include "gui/events/Win32Events.h"
#include "gui/handles/HandleProperties.h"
#include "gui/handles/NativeHandles.h"
#include "gui/native/WidgetAdapter.h"

namespace Nuvrel::GUI
{

CWindowBase::~CWindowBase()
{
    DetachAndDestroy();
}

C2DSize CWindowBase::GetSize() const
{
    return IsCreated() ? CWindowRoot::GetSize() : GetStoredSize();
}

C2DSize CWindowBase::GetClientSize() const
{
    return IsCreated() ? CWindowRoot::GetClientSize() : GetStoredSize();
}

void CWindowBase::SetContentWidget(Core::TOwnership<IWidget> content)
{
    HoldContent(std::move(content));
    if (IsCreated() && GetContentWidget())
    {
        SetWidgetHandleParent(GetContentWidget()->GetHandle(), GetHandle());
    }
    FollowContentSize(true);
}

void CWindowBase::Attach(HWND window)
{
    // The widget must subclass the window first. If it came later, detaching would cut it off from its messages.
    IWidget* const ownWidget = GetOrCreateWidgetByHandle(window);
    if (!GetContentWidget())
    {
        HoldContent({ownWidget, false});
    }
    SetWindowObjectOfHandle(window, this);
    Subclass(window, WindowProc);

    if (GetOpacity() < 1.0f)
    {
        SetWindowHandleOpacity(window, GetOpacity());
    }
}

void CWindowBase::Detach()
{
    if (const HWND window = GetHandle())
    {
        hotKeys.clear();
        LeaveContent();
        SetWindowObjectOfHandle(window, nullptr);
        Unsubclass();
    }
}

void CWindowBase::DetachAndDestroy()
{
    const HWND window = GetHandle();
    Detach();
    DestroyWindowHandle(window);
}

bool CWindowBase::AddHotKey(UINT modifiers, UINT key)
{
    if (hotKeys.emplace_back(GetHandle(), modifiers, key).IsRegistered())
    {
        return true;
    }
    hotKeys.pop_back();
    return false;
}

LRESULT CALLBACK CWindowBase::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return System::GuardWindowProcedure(window, message, wParam, lParam, [&] {
        auto* const object = dynamic_cast<CWindowBase*>(GetWindowObjectOfHandle(window));
        if (!object)
        {
            return DefWindowProcA(window, message, wParam, lParam);
        }

        CWin32NativeEvent event(window, message, wParam, lParam);
        object->HandleEvent(event);
        return event.GetResult();
    });
}

bool CWindowBase::PreDispatch(INativeEvent& event)
{
    switch (event.GetMessage())
    {
    case WM_MOVE:
    case WM_SIZE:
        StoreGeometry();
        return true;
    case WM_NCDESTROY:
        LeaveContent();
        return true;
    case WM_KEYDOWN:
        return !HandleDialogKey(event.GetWParam());
    default:
        return CWindowRoot::PreDispatch(event);
    }
}

void CWindowBase::HandleNativeEvent(INativeEvent& event)
{
    const auto self = WatchLifetime();
    CallDefaultProc(event);
    if (event.GetMessage() == WM_NCDESTROY && self.IsAlive())
    {
        Detach();
    }
}

void CWindowBase::ApplyVisible(bool show)
{
    threadInvoker.InvokeAsync([this, show] { CWindowRoot::ApplyVisible(show); });
}

void CWindowBase::ApplyEnabled(bool enable)
{
    threadInvoker.InvokeAsync([this, enable] { CWindowRoot::ApplyEnabled(enable); });
}

/// Tells whether the key was one that the window acts on. The window may then be gone.
bool CWindowBase::HandleDialogKey(WPARAM key)
{
    IButton* const button = GetDefaultButtonManager().GetDefaultButton();
    if (key == VK_RETURN && button)
    {
        button->Click();
        return true;
    }
    if (key == VK_ESCAPE && DestroysOnEscape())
    {
        Destroy();
        return true;
    }
    return false;
}

/// Stops following the content, and lets it go if it is only the widget around this native window.
void CWindowBase::LeaveContent()
{
    FollowContentSize(false);
    if (GetContentWidget() && GetContentWidget()->GetHandle() == GetHandle())
    {
        HoldContent(nullptr);
    }
}

} // namespace Nuvrel::GUI
