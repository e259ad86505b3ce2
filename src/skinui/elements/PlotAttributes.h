#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "graphics/surfaces/PenStyle.h"
#include "skinui/elements/CellSize.h"

/// \file
/// What the plots, grids and scales read alike.

namespace Nuvrel::AppEngine
{

/// "dash", "dot", "dash_dot" or "dash_dot_dot"; anything else, or nothing, is a solid line.
[[nodiscard]] Graphics::EPenStyle ReadPenStyle(const CElement& element, const char* name);

/// Gives the graphics the size that the element gives. A dimension that it does not give is 0 there, and the cell's
/// follows the nested elements.
CCellSize ReadPlotSize(const CElement& element, Graphics::I2DGraphics& graphics);

} // namespace Nuvrel::AppEngine
