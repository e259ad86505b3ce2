#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// The knobs, sliders and meters of parameters, drawn from pictures.
[[nodiscard]] SkinElementFamily GetControlElements();

} // namespace Nuvrel::AppEngine
