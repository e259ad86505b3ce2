#pragma once

#include "gui/objects/LightWidget.h"
#include "gui/objects/Widget.h"
#include "gui/opengl/3DObject.h"
#include "skinui/attributes/Element.h"

/// \file
/// The attributes that all widgets, or all 3D objects, have. An unknown keyword counts as the default, in silence.

namespace Nuvrel::AppEngine
{

/// A fraction, or with "%" a percentage, limited to 0..1. Nothing when the attribute is absent or empty.
[[nodiscard]] std::optional<double> ReadOpacityAttribute(const CElement& element, const char* name);

/// Reads and publishes "enabled".
void ReadEnabledAttribute(const CElement& element, Core::IEnable& owner);

/// Reads "cursor", "visible", "auto_focus", "enabled", "opacity", and "buffered" or else "anti_flicker".
/// Publishes "enabled", "mouse_over", "focus" and "opacity".
void ReadLightWidgetAttributes(const CElement& element, GUI::ILightWidget& widget);

/// The same, and "offscreen_type". A native widget is buffered unless one of the three says otherwise.
void ReadNativeWidgetAttributes(const CElement& element, GUI::IWidget& widget);

/// Reads "x_position", "y_position" and "z_position". Reads and publishes "opacity", a plain number, and "visible".
void Read3DObjectAttributes(const CElement& element, GUI::OpenGL::I3DObject& object);

} // namespace Nuvrel::AppEngine
