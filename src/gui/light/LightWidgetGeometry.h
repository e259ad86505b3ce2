#pragma once

#include "gui/objects/LightWidget.h"

namespace Nuvrel::GUI
{

/// The rectangle of a widget in its parent.
C2DRectangle GetLightWidgetRect(const ILightWidget& widget);

/// Turns a point of the widget into one of the screen. Without a host the point is returned as it is.
C2DPoint AddLightWidgetPosition(const ILightWidget& widget, const C2DPoint& point);

/// The top left corner on the screen; (0, 0) without a host.
C2DPoint GetLightWidgetScreenPosition(const ILightWidget& widget);

/// What the widget's ancestors do not cut away, in the coordinates of the host.
C2DRectangle GetLightWidgetVisibleRect(const ILightWidget& widget);

/// Cuts from an area of the widget's parent the bands that opaque widgets above this one hide.
C2DRectangle SubtractWidgetsAbove(const ILightWidget& widget, C2DRectangle area);

/// The topmost, deepest widget that takes the mouse at a point of this one, or null. It must be visible, enabled and
/// mouse sensitive, and its graphics must be hit.
ILightWidget* FindWidgetAt(ILightWidget& widget, const C2DPoint& point);

} // namespace Nuvrel::GUI
