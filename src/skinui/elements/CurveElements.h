#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// CURVE_GRAPH: a curve of the model drawn against its axes.
[[nodiscard]] SkinElementFamily GetCurveElements();

} // namespace Nuvrel::AppEngine
