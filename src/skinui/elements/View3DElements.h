#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// VIEW_3D, an OpenGL view, and the objects that it draws: COLOR_SURFACE_3D, XY_CURVES_3D and GRID_3D, which nest
/// in the view and in each other.
[[nodiscard]] SkinElementFamily GetView3DElements();

} // namespace Nuvrel::AppEngine
