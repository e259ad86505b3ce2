#pragma once

#include "foundation/system/windows/Win32.h"
#include "foundation/text/CharString.h"
#include "gui/Geometry.h"

// The system's operations on native windows, in our types. They know nothing of the objects attached to the windows.
// A "widget handle" is usually a child window, a "window handle" a top-level one. With a null or stale handle they do
// nothing, and answer false, null or zeros.

namespace Nuvrel::GUI
{

// Styles and text

void SetWindowStyleBits(HWND handle, DWORD bits, bool set);
void SetWindowExStyleBits(HWND handle, DWORD bits, bool set);

/// Whether any of the bits is set.
bool HasWindowStyleBits(HWND handle, DWORD bits);
bool HasWindowExStyleBits(HWND handle, DWORD bits);

bool IsChildWindowHandle(HWND handle);
bool IsTabStopHandle(HWND handle);

Core::CCharString ReadWindowText(HWND handle);
void WriteWindowText(HWND handle, const char* text);

// What is the same for both kinds of handle

void ShowWidgetHandle(HWND handle, bool show);
void EnableWidgetHandle(HWND handle, bool enable);
void DestroyWidgetHandle(HWND handle);
void BringWidgetHandleToFront(HWND handle);
void FocusWidgetHandle(HWND handle);
bool WidgetHandleHasFocus(HWND handle);
bool IsWidgetHandleVisible(HWND handle);
C2DPoint WidgetHandleScreenToClient(HWND handle, const C2DPoint& point);
C2DPoint WidgetHandleClientToScreen(HWND handle, const C2DPoint& point);
C2DSize GetWidgetHandleClientSize(HWND handle);

/// The outer top left corner.
C2DPoint GetWidgetHandleScreenPosition(HWND handle);

inline constexpr auto& ShowWindowHandle = ShowWidgetHandle;
inline constexpr auto& EnableWindowHandle = EnableWidgetHandle;
inline constexpr auto& DestroyWindowHandle = DestroyWidgetHandle;
inline constexpr auto& BringWindowHandleToFront = BringWidgetHandleToFront;
inline constexpr auto& FocusWindowHandle = FocusWidgetHandle;
inline constexpr auto& WindowHandleHasFocus = WidgetHandleHasFocus;
inline constexpr auto& IsWindowHandleVisible = IsWidgetHandleVisible;
inline constexpr auto& WindowHandleScreenToClient = WidgetHandleScreenToClient;
inline constexpr auto& WindowHandleClientToScreen = WidgetHandleClientToScreen;
inline constexpr auto& GetWindowHandleClientSize = GetWidgetHandleClientSize;
inline constexpr auto& GetWindowHandlePosition = GetWidgetHandleScreenPosition;

/// The outer rectangle on the screen.
C2DRectangle GetHandleScreenRect(HWND handle);

/// The handle itself or its first ancestor that is not a child.
HWND GetTopLevelWindowHandle(HWND handle);

/// Where the mouse is, in the client coordinates of the window.
C2DPoint GetMouseClientPosition(HWND handle);

// Widget handles

/// Only a child has a parent, can be given another, and can be moved.
HWND GetWidgetHandleParent(HWND handle);
void SetWidgetHandleParent(HWND handle, HWND parent);
void MoveWidgetHandleTo(HWND handle, const C2DPoint& position);
void MoveWidgetHandleBy(HWND handle, const C2DVector& offset);

/// Puts the window directly above the sibling.
void PlaceWidgetHandleAbove(HWND handle, HWND sibling);

/// The outer size of a child, and the client size of any other window.
C2DSize GetWidgetHandleSize(HWND handle);
void SetWidgetHandleSize(HWND handle, const C2DSize& size);

/// In the parent's client area; on the screen without a parent.
C2DPoint GetWidgetHandlePositionInParent(HWND handle);

/// From the parent's outer corner; (0, 0) without a parent.
C2DPoint GetWidgetHandlePosition(HWND handle);

/// The client area within the rectangle that GetWidgetHandleSize measures.
C2DRectangle GetWidgetHandleClientRect(HWND handle);

/// The window's answer to WM_NCHITTEST.
LRESULT GetHitTestCode(HWND handle, const C2DPoint& screenPoint);

/// False if the mouse falls through the window there.
bool WidgetHandleHitTest(HWND handle, const C2DPoint& screenPoint);

/// To the system, no child window is transparent.
constexpr bool IsWidgetHandleOpaque(HWND)
{
    return true;
}

// Window handles

HWND GetWindowHandleOwner(HWND handle);
void MakeWindowHandleTopMost(HWND handle);

/// A window is layered for as long as its opacity is below 1.
void SetWindowHandleOpacity(HWND handle, float opacity);
bool IsWindowHandleOpaque(HWND handle);

/// The outer size.
C2DSize GetWindowHandleSize(HWND handle);
void SetWindowHandleSize(HWND handle, const C2DSize& size);

void MoveWindowHandleTo(HWND handle, const C2DPoint& position);
void MoveWindowHandleBy(HWND handle, const C2DVector& offset);

/// From the owner's outer corner; on the screen without an owner.
C2DPoint GetWindowHandlePositionInOwner(HWND handle);

/// The client area within the outer rectangle.
C2DRectangle GetWindowHandleClientRect(HWND handle);

} // namespace Nuvrel::GUI
