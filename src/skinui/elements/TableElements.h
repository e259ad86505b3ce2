#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// TABLE and TABLE_ROW: cells in rows whose columns line up.
[[nodiscard]] SkinElementFamily GetTableElements();

} // namespace Nuvrel::AppEngine
