#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// The knobs, sliders and meters of parameters, drawn from pictures, and the pads that drive two or three at once.
[[nodiscard]] SkinElementFamily GetControlElements();

} // namespace Nuvrel::AppEngine
