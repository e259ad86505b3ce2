#include "gui/handles/HandleOperations.h"

#include "gui/handles/HandleProperties.h"
#include "gui/objects/Window.h"

namespace Nuvrel::GUI
{

namespace
{

/// Calls the operation on the object, or the fallback on the handle if there is no object.
template <class Object, class Operation, class Fallback, class... Args>
auto Prefer(Object* object, Operation operation, Fallback fallback, HWND handle, const Args&... args)
{
    return object ? (object->*operation)(args...) : fallback(handle, args...);
}

} // namespace

void MoveHandleBy(HWND handle, const C2DVector& offset)
{
    Prefer(GetWidgetByHandle(handle), &IWidget::MoveBy, MoveWidgetHandleBy, handle, offset);
}

void ShowHandle(HWND handle, bool show)
{
    Prefer(GetWidgetByHandle(handle), &IWidget::SetVisible, ShowWidgetHandle, handle, show);
}

void EnableHandle(HWND handle, bool enable)
{
    Prefer(GetWidgetByHandle(handle), &IWidget::SetEnabled, EnableWidgetHandle, handle, enable);
}

void SetHandleSize(HWND handle, const C2DSize& size)
{
    Prefer(GetWidgetByHandle(handle), &IWidget::SetSize, SetWidgetHandleSize, handle, size);
}

void DestroyHandle(HWND handle)
{
    Prefer(GetWidgetByHandle(handle), &IWidget::Destroy, DestroyWidgetHandle, handle);
}

void BringHandleToFront(HWND handle)
{
    Prefer(GetWidgetByHandle(handle), &IWidget::BringToFront, BringWidgetHandleToFront, handle);
}

void FocusHandle(HWND handle)
{
    if (IWidget* const widget = GetWidgetByHandle(handle))
    {
        widget->SetFocus(true);
    }
    else
    {
        FocusWidgetHandle(handle);
    }
}

void SetHandleParent(HWND handle, HWND parent)
{
    IWidget* const widget = GetWidgetByHandle(handle);
    IWidget* const parentWidget = GetWidgetByHandle(parent);
    if (widget && parentWidget)
    {
        widget->SetParent(*parentWidget);
    }
    else
    {
        SetWidgetHandleParent(handle, parent);
    }
}

bool IsHandleOpaque(HWND handle)
{
    const IWidget* const widget = GetWidgetByHandle(handle);
    return widget ? !widget->IsTransparent() : IsWidgetHandleOpaque(handle);
}

bool IsHandleVisible(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::IsVisible, IsWidgetHandleVisible, handle);
}

bool HandleHasFocus(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::HasFocus, WidgetHandleHasFocus, handle);
}

bool HandleHitTest(HWND handle, const C2DPoint& screenPoint)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::HitTest, WidgetHandleHitTest, handle, screenPoint);
}

C2DPoint GetHandlePositionInParent(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::GetPositionInParent, GetWidgetHandlePositionInParent, handle);
}

C2DPoint GetHandlePosition(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::GetPosition, GetWidgetHandlePosition, handle);
}

C2DPoint GetHandleScreenPosition(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::GetScreenPosition, GetWidgetHandleScreenPosition, handle);
}

C2DSize GetHandleSize(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::GetSize, GetWidgetHandleSize, handle);
}

C2DSize GetHandleClientSize(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::GetClientSize, GetWidgetHandleClientSize, handle);
}

C2DRectangle GetHandleClientRect(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::GetClientRect, GetWidgetHandleClientRect, handle);
}

HWND GetHandleOwner(HWND handle)
{
    return Prefer(GetWidgetByHandle(handle), &IWidget::GetOwnerHandle, GetTopLevelWindowHandle, handle);
}

void SetWindowObjectPosition(HWND handle, const C2DPoint& position)
{
    Prefer(GetWindowByHandle(handle), &IWindow::SetPosition, MoveWindowHandleTo, handle, position);
}

void MoveWindowObjectBy(HWND handle, const C2DVector& offset)
{
    Prefer(GetWindowByHandle(handle), &IWindow::MoveBy, MoveWindowHandleBy, handle, offset);
}

void ShowWindowObject(HWND handle, bool show)
{
    Prefer(GetWindowByHandle(handle), &IWindow::SetVisible, ShowWindowHandle, handle, show);
}

void SetWindowObjectOpacity(HWND handle, float opacity)
{
    Prefer(GetWindowByHandle(handle), &IWindow::SetOpacity, SetWindowHandleOpacity, handle, opacity);
}

bool IsWindowObjectOpaque(HWND handle)
{
    const IWindow* const window = GetWindowByHandle(handle);
    return window ? !window->IsTransparent() : IsWindowHandleOpaque(handle);
}

Core::CCharString GetWindowObjectTitle(HWND handle)
{
    const IWindow* const window = GetWindowByHandle(handle);
    return window ? Core::CCharString(window->GetTitle()) : ReadWindowText(handle);
}

} // namespace Nuvrel::GUI
