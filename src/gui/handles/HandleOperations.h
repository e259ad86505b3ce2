#pragma once

#include "gui/handles/NativeHandles.h"

// Operations on a native window that go through the object attached to it, so that the object's state and events keep
// up. A window without an object is handled by the system alone.

namespace Nuvrel::GUI
{

// Through the widget of the handle

void MoveHandleBy(HWND handle, const C2DVector& offset);
void ShowHandle(HWND handle, bool show);
void EnableHandle(HWND handle, bool enable);
void SetHandleSize(HWND handle, const C2DSize& size);
void DestroyHandle(HWND handle);
void BringHandleToFront(HWND handle);
void FocusHandle(HWND handle);
void SetHandleParent(HWND handle, HWND parent);
bool IsHandleVisible(HWND handle);
bool IsHandleOpaque(HWND handle);
bool HandleHasFocus(HWND handle);
bool HandleHitTest(HWND handle, const C2DPoint& screenPoint);
C2DPoint GetHandlePositionInParent(HWND handle);
C2DPoint GetHandlePosition(HWND handle);
C2DPoint GetHandleScreenPosition(HWND handle);
C2DSize GetHandleSize(HWND handle);
C2DSize GetHandleClientSize(HWND handle);
C2DRectangle GetHandleClientRect(HWND handle);
HWND GetHandleOwner(HWND handle);

// Through the top-level window object of the handle

void SetWindowObjectPosition(HWND handle, const C2DPoint& position);
void MoveWindowObjectBy(HWND handle, const C2DVector& offset);
void ShowWindowObject(HWND handle, bool show);
void SetWindowObjectOpacity(HWND handle, float opacity);
bool IsWindowObjectOpaque(HWND handle);
Core::CCharString GetWindowObjectTitle(HWND handle);

// What an object has nothing to add to

inline constexpr auto& PlaceHandleAbove = PlaceWidgetHandleAbove;
inline constexpr auto& HandleScreenToClient = WidgetHandleScreenToClient;
inline constexpr auto& HandleClientToScreen = WidgetHandleClientToScreen;
inline constexpr auto& GetHandleParent = GetWidgetHandleParent;
inline constexpr auto& DestroyWindowObject = DestroyWindowHandle;
inline constexpr auto& GetWindowObjectSize = GetWindowHandleSize;
inline constexpr auto& GetWindowObjectPosition = GetWindowHandlePosition;

} // namespace Nuvrel::GUI
