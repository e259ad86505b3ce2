#include "gui/handles/NativeHandles.h"

#include "graphics/gdi/Conversions.h"
#include "gui/objects/Opacity.h"

#include <memory>

namespace Nuvrel::GUI
{

namespace
{

constexpr UINT zOrderOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
constexpr UINT sizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

/// The index is GWL_STYLE or GWL_EXSTYLE.
DWORD GetStyles(HWND handle, int index)
{
    return static_cast<DWORD>(GetWindowLongA(handle, index));
}

void ChangeStyles(HWND handle, int index, DWORD bits, bool set)
{
    const DWORD styles = GetStyles(handle, index);
    SetWindowLongA(handle, index, static_cast<LONG>(set ? styles | bits : styles & ~bits));
}

void InsertAfter(HWND handle, HWND above)
{
    SetWindowPos(handle, above, 0, 0, 0, 0, zOrderOnly);
}

/// The conversion is ScreenToClient or ClientToScreen. Without a window the point stays as it is.
C2DPoint ConvertPoint(decltype(&ScreenToClient) convert, HWND handle, const C2DPoint& point)
{
    POINT converted{point.x, point.y};
    return handle && convert(handle, &converted) ? C2DPoint(converted.x, converted.y) : point;
}

/// The query is GetWindowRect or GetClientRect.
C2DRectangle QueryRect(decltype(&GetWindowRect) query, HWND handle)
{
    RECT area{};
    return query(handle, &area) ? Graphics::FromNativeRect(area) : C2DRectangle();
}

/// Where the outer corner of a window lies from that of another; on the screen if the other is null.
C2DPoint GetPositionFrom(HWND handle, HWND reference)
{
    return GetWidgetHandleScreenPosition(handle) - ToVector(GetWidgetHandleScreenPosition(reference));
}

} // namespace

void SetWindowStyleBits(HWND handle, DWORD bits, bool set)
{
    ChangeStyles(handle, GWL_STYLE, bits, set);
}

void SetWindowExStyleBits(HWND handle, DWORD bits, bool set)
{
    ChangeStyles(handle, GWL_EXSTYLE, bits, set);
}

bool HasWindowStyleBits(HWND handle, DWORD bits)
{
    return (GetStyles(handle, GWL_STYLE) & bits) != 0;
}

bool HasWindowExStyleBits(HWND handle, DWORD bits)
{
    return (GetStyles(handle, GWL_EXSTYLE) & bits) != 0;
}

bool IsChildWindowHandle(HWND handle)
{
    return HasWindowStyleBits(handle, WS_CHILD);
}

bool IsTabStopHandle(HWND handle)
{
    return HasWindowStyleBits(handle, WS_TABSTOP);
}

Core::CCharString ReadWindowText(HWND handle)
{
    const int capacity = GetWindowTextLengthA(handle) + 1;
    auto text = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
    GetWindowTextA(handle, text.get(), capacity);
    return Core::CCharString(std::move(text));
}

void WriteWindowText(HWND handle, const char* text)
{
    if (handle)
    {
        SetWindowTextA(handle, text ? text : "");
    }
}

void ShowWidgetHandle(HWND handle, bool show)
{
    ShowWindow(handle, show ? SW_SHOWNORMAL : SW_HIDE);
}

void EnableWidgetHandle(HWND handle, bool enable)
{
    EnableWindow(handle, enable);
}

void DestroyWidgetHandle(HWND handle)
{
    if (handle)
    {
        DestroyWindow(handle);
    }
}

void BringWidgetHandleToFront(HWND handle)
{
    InsertAfter(handle, HWND_TOP);
}

void FocusWidgetHandle(HWND handle)
{
    // With null, the system would take the focus from whoever has it.
    if (handle)
    {
        SetFocus(handle);
    }
}

bool WidgetHandleHasFocus(HWND handle)
{
    return handle && handle == GetFocus();
}

bool IsWidgetHandleVisible(HWND handle)
{
    return handle && IsWindowVisible(handle);
}

C2DPoint WidgetHandleScreenToClient(HWND handle, const C2DPoint& point)
{
    return ConvertPoint(&ScreenToClient, handle, point);
}

C2DPoint WidgetHandleClientToScreen(HWND handle, const C2DPoint& point)
{
    return ConvertPoint(&ClientToScreen, handle, point);
}

C2DSize GetWidgetHandleClientSize(HWND handle)
{
    return QueryRect(&GetClientRect, handle).GetSize();
}

C2DPoint GetWidgetHandleScreenPosition(HWND handle)
{
    return GetHandleScreenRect(handle).GetOrigin();
}

C2DRectangle GetHandleScreenRect(HWND handle)
{
    return QueryRect(&GetWindowRect, handle);
}

HWND GetTopLevelWindowHandle(HWND handle)
{
    while (IsChildWindowHandle(handle))
    {
        handle = GetParent(handle);
    }
    return handle;
}

C2DPoint GetMouseClientPosition(HWND handle)
{
    POINT mouse{};
    GetCursorPos(&mouse);
    return WidgetHandleScreenToClient(handle, {mouse.x, mouse.y});
}

HWND GetWidgetHandleParent(HWND handle)
{
    return IsChildWindowHandle(handle) ? GetParent(handle) : nullptr;
}

void SetWidgetHandleParent(HWND handle, HWND parent)
{
    if (IsChildWindowHandle(handle))
    {
        SetParent(handle, parent);
    }
}

void MoveWidgetHandleTo(HWND handle, const C2DPoint& position)
{
    if (IsChildWindowHandle(handle))
    {
        MoveWindowHandleTo(handle, position);
    }
}

void MoveWidgetHandleBy(HWND handle, const C2DVector& offset)
{
    if (offset != C2DVector())
    {
        MoveWidgetHandleTo(handle, GetWidgetHandlePositionInParent(handle) + offset);
    }
}

void PlaceWidgetHandleAbove(HWND handle, HWND sibling)
{
    // Null, when the sibling is on top, is also HWND_TOP.
    if (const HWND above = GetWindow(sibling, GW_HWNDPREV); above != handle)
    {
        InsertAfter(handle, above);
    }
}

C2DSize GetWidgetHandleSize(HWND handle)
{
    return IsChildWindowHandle(handle) ? GetWindowHandleSize(handle) : GetWidgetHandleClientSize(handle);
}

void SetWidgetHandleSize(HWND handle, const C2DSize& size)
{
    RECT outer = Graphics::ToNativeRect({C2DPoint(), size});
    if (!IsChildWindowHandle(handle))
    {
        AdjustWindowRectEx(&outer, GetStyles(handle, GWL_STYLE), GetMenu(handle) != nullptr,
                           GetStyles(handle, GWL_EXSTYLE));
    }
    SetWindowHandleSize(handle, Graphics::FromNativeRect(outer).GetSize());
}

C2DPoint GetWidgetHandlePositionInParent(HWND handle)
{
    return WidgetHandleScreenToClient(GetWidgetHandleParent(handle), GetWidgetHandleScreenPosition(handle));
}

C2DPoint GetWidgetHandlePosition(HWND handle)
{
    const HWND parent = GetWidgetHandleParent(handle);
    return parent ? GetPositionFrom(handle, parent) : C2DPoint();
}

C2DRectangle GetWidgetHandleClientRect(HWND handle)
{
    return IsChildWindowHandle(handle) ? GetWindowHandleClientRect(handle) : QueryRect(&GetClientRect, handle);
}

LRESULT GetHitTestCode(HWND handle, const C2DPoint& screenPoint)
{
    return SendMessageA(handle, WM_NCHITTEST, 0, MAKELPARAM(screenPoint.x, screenPoint.y));
}

bool WidgetHandleHitTest(HWND handle, const C2DPoint& screenPoint)
{
    return IsWindow(handle) && GetHitTestCode(handle, screenPoint) != HTTRANSPARENT;
}

HWND GetWindowHandleOwner(HWND handle)
{
    return GetWindow(handle, GW_OWNER);
}

void MakeWindowHandleTopMost(HWND handle)
{
    InsertAfter(handle, HWND_TOPMOST);
}

void SetWindowHandleOpacity(HWND handle, float opacity)
{
    const int alpha = Core::SaturateToInt(ClampOpacity(opacity) * Graphics::maxLevel);
    const bool layered = alpha < Graphics::maxLevel;
    SetWindowExStyleBits(handle, WS_EX_LAYERED, layered);
    if (layered)
    {
        SetLayeredWindowAttributes(handle, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
    }
}

bool IsWindowHandleOpaque(HWND handle)
{
    return !HasWindowExStyleBits(handle, WS_EX_LAYERED);
}

C2DSize GetWindowHandleSize(HWND handle)
{
    return GetHandleScreenRect(handle).GetSize();
}

void SetWindowHandleSize(HWND handle, const C2DSize& size)
{
    SetWindowPos(handle, nullptr, 0, 0, size.width, size.height, sizeOnly);
}

void MoveWindowHandleTo(HWND handle, const C2DPoint& position)
{
    const C2DSize size = GetWindowHandleSize(handle);
    MoveWindow(handle, position.x, position.y, size.width, size.height, TRUE);
}

void MoveWindowHandleBy(HWND handle, const C2DVector& offset)
{
    if (offset != C2DVector())
    {
        MoveWindowHandleTo(handle, GetWindowHandlePosition(handle) + offset);
    }
}

C2DPoint GetWindowHandlePositionInOwner(HWND handle)
{
    return GetPositionFrom(handle, GetWindowHandleOwner(handle));
}

C2DRectangle GetWindowHandleClientRect(HWND handle)
{
    const C2DPoint clientOnScreen = WindowHandleClientToScreen(handle, {});
    return {clientOnScreen - ToVector(GetWindowHandlePosition(handle)), GetWindowHandleClientSize(handle)};
}

} // namespace Nuvrel::GUI
