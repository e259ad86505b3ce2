#pragma once

#include "foundation/system/windows/Win32.h"

// How an object is found from its native window. A null or stale handle finds nothing.

namespace Nuvrel::GUI
{

class CWidgetBase;
class IWidget;
class IWindow;

/// Whether the handle names a window, and that window belongs to this process.
bool IsWindowOfThisProcess(HWND handle);

/// Keeps a pointer in a named property of the window; null removes the property. Tells whether that worked.
///
/// Remove it before its window goes, as the widgets and windows do when they see WM_NCDESTROY: the block that holds the
/// pointer is freed only then.
bool SetWindowObjectProperty(HWND handle, const char* name, void* object);
void* GetWindowObjectProperty(HWND handle, const char* name);

/// The top-level window object that is attached to the handle.
bool SetWindowObjectOfHandle(HWND handle, IWindow* window);
IWindow* GetWindowObjectOfHandle(HWND handle);
inline constexpr auto& GetWindowByHandle = GetWindowObjectOfHandle;

/// The widget that is attached to the handle. See also GetOrCreateWidgetByHandle.
bool SetWidgetObjectOfHandle(HWND handle, CWidgetBase* widget);
CWidgetBase* GetWidgetObjectOfHandle(HWND handle);
IWidget* GetWidgetByHandle(HWND handle);
bool HasWidgetObject(HWND handle);

} // namespace Nuvrel::GUI
