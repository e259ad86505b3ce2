#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// COLUMN, ROW, LAYER_STACK and CELL: cells without a widget, which arrange the elements nested in them.
[[nodiscard]] SkinElementFamily GetContainerElements();

} // namespace Nuvrel::AppEngine
