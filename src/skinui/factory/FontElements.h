#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// LOAD_FONT, which makes the faces of a file available for as long as the skin is loaded.
[[nodiscard]] SkinElementFamily GetFontElements();

} // namespace Nuvrel::AppEngine
