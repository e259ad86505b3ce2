#include "gui/handles/ObjectHelpers.h"

#include "gui/handles/HandleProperties.h"
#include "gui/handles/NativeHandles.h"

#include <algorithm>

namespace Nuvrel::GUI
{

C2DPoint ObjectScreenToClient(const ISystemObject& object, const C2DPoint& point)
{
    return WidgetHandleScreenToClient(object.GetHandle(), point);
}

C2DPoint ObjectClientToScreen(const ISystemObject& object, const C2DPoint& point)
{
    return WidgetHandleClientToScreen(object.GetHandle(), point);
}

HWND GetObjectTopLevelHandle(const ISystemObject& object)
{
    return GetTopLevelWindowHandle(object.GetHandle());
}

bool IsObjectWindowActive(const ISystemObject& object)
{
    const HWND topLevel = GetObjectTopLevelHandle(object);
    return topLevel && topLevel == GetActiveWindow();
}

void CenterWindowOnOwner(IObject& window)
{
    const HWND owner = window.GetOwnerHandle();
    const C2DRectangle area = owner ? GetHandleScreenRect(owner)
                                    : C2DRectangle(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const C2DSize size = window.GetSize();
    const C2DVector margin(Core::SaturatingSubtract(area.width, size.width) / 2,
                           Core::SaturatingSubtract(area.height, size.height) / 2);
    const C2DPoint centred = area.GetOrigin() + margin;
    window.SetPosition({std::max(centred.x, 0), std::max(centred.y, 0)});
}

void InvalidateTransparentWidget(HWND window, const C2DRectangle& screenArea, bool evenIfOpaque)
{
    // The window's own flag, not IsWindowVisible: one that is hidden with its parent must not keep a stale offscreen.
    IWidget* const widget = HasWindowStyleBits(window, WS_VISIBLE) ? GetWidgetByHandle(window) : nullptr;
    if (!widget || !(evenIfOpaque || widget->IsTransparent()))
    {
        return;
    }
    const C2DRectangle overlap = C2DRectangle::Intersection(screenArea, GetHandleScreenRect(window));
    if (!overlap.IsEmpty())
    {
        widget->InvalidateNativeRect({ObjectScreenToClient(*widget, overlap.GetOrigin()), overlap.GetSize()},
                                     evenIfOpaque);
    }
}

void InvalidateTransparentChildren(HWND window, const C2DRectangle& screenArea, bool evenIfOpaque)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        InvalidateTransparentWidget(child, screenArea, evenIfOpaque);
    }
}

void InvalidateTransparentSiblings(HWND window, EZOrder side, const C2DRectangle& screenArea)
{
    const auto direction = static_cast<UINT>(side);
    for (HWND sibling = GetWindow(window, direction); sibling; sibling = GetWindow(sibling, direction))
    {
        InvalidateTransparentWidget(sibling, screenArea, false);
    }
}

void RepaintTransparentSiblings(const IWidget& widget, const C2DRectangle& area)
{
    InvalidateTransparentSiblings(widget.GetHandle(), EZOrder::Below,
                                  Moved(area, ToVector(widget.GetScreenPosition())));
}

} // namespace Nuvrel::GUI
