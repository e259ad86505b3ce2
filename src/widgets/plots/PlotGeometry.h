#pragma once

#include <cmath>

namespace Nuvrel::DataModel::GUIWidgets
{

/// The most positions at which a curve is sampled for one picture, whatever a skin asks for.
inline constexpr int maxCurvePositions = 1 << 20;

/// How all plots round a coordinate, so that curves, grids and rulers agree on the pixel of a position.
/// The result stays a real, since it may be huge, infinite or NaN.
inline double RoundToPixel(double coordinate)
{
    return std::trunc(coordinate + 0.5);
}

} // namespace Nuvrel::DataModel::GUIWidgets
