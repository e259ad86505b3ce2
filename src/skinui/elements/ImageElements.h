#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// IMAGE and IMAGE_GROUP_BOX, and the buttons, switches, menu buttons and action buttons, each with pictures and as an
/// invisible hot spot over the background.
[[nodiscard]] SkinElementFamily GetImageElements();

} // namespace Nuvrel::AppEngine
