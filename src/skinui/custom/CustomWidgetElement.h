#pragma once

#include "skinui/custom/CustomWidget.h"
#include "skinui/factory/SkinBuildContext.h"

/// \file
/// What the two passes do for an element that a custom widget factory has been registered for.
/// Each fails if the factory creates no widget.

namespace Nuvrel::AppEngine
{

/// Has a temporary widget ask for its objects, whose names are thereby noted as used.
bool PreParseCustomWidget(CSkinBuildContext& context, const ICustomWidgetFactory& factory,
                          const Containers::IConstNamedAttributes& attributes);

/// Places a widget, at the "width" and "height" of the element or else at its own, and has the link phase connect it.
bool StartCustomWidget(CSkinBuildContext& context, const ICustomWidgetFactory& factory,
                       const Containers::IConstNamedAttributes& attributes);

} // namespace Nuvrel::AppEngine
