#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// XY_CURVES_GRAPH, SURFACE_COLORMAP_2DPLOT, GRID, CURVE_GRID, RULER, CURVE_XSCALE, CURVE_YSCALE and COLOR_SCALE: the
/// plots beside CURVE_GRAPH, and the grids and scales drawn around them.
[[nodiscard]] SkinElementFamily GetGraphElements();

} // namespace Nuvrel::AppEngine
