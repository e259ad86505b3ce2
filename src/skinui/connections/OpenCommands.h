#pragma once

#include "skinui/factory/SkinBuildContext.h"

namespace Nuvrel::AppEngine
{

/// Has a native window, such as a tooltip's, created at the end of the build for the widget of the enclosing element.
/// Without such a widget it is never created.
void OpenWindowLater(CSkinBuildContext& context, GUI::IChildCreate& window);

/// The same for a child widget, which is then put above the one whose element ended last.
void OpenWidgetLater(CSkinBuildContext& context, GUI::ICreatableWidget& widget);

} // namespace Nuvrel::AppEngine
