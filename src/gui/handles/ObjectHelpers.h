#pragma once

#include "graphics/gdi/Conversions.h"
#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

inline constexpr auto& RectangleFromRECT = Graphics::FromNativeRect;

C2DPoint ObjectScreenToClient(const ISystemObject& object, const C2DPoint& point);
C2DPoint ObjectClientToScreen(const ISystemObject& object, const C2DPoint& point);

/// The top-level window that the object is, or lies in; null while it has no native window.
HWND GetObjectTopLevelHandle(const ISystemObject& object);
bool IsObjectWindowActive(const ISystemObject& object);

/// Centres a window on its owner, or else on the screen, but never gives it a negative coordinate.
void CenterWindowOnOwner(IObject& window);

/// Which way to go from a window through its siblings.
enum class EZOrder : UINT
{
    Above = GW_HWNDPREV,
    Below = GW_HWNDNEXT
};

/// Invalidates an area of the screen in the widget of a window, provided that it is shown and transparent.
void InvalidateTransparentWidget(HWND window, const C2DRectangle& screenArea, bool evenIfOpaque);

/// The same for all children of a window.
void InvalidateTransparentChildren(HWND window, const C2DRectangle& screenArea, bool evenIfOpaque);

/// The same for all siblings on one side of a window.
void InvalidateTransparentSiblings(HWND window, EZOrder side, const C2DRectangle& screenArea);

/// Invalidates the transparent siblings that lie below this part of the widget.
void RepaintTransparentSiblings(const IWidget& widget, const C2DRectangle& area);

} // namespace Nuvrel::GUI
