#pragma once

#include "foundation/geometry/2DRectangle.h"

// The plane types are so common here that they go by their short names.

namespace Nuvrel::GUI
{

using Core::C2DPoint;
using Core::C2DRectangle;
using Core::C2DSize;
using Core::C2DVector;

/// The displacement that leads from (0, 0) to the point.
constexpr C2DVector ToVector(const C2DPoint& point)
{
    return {point.x, point.y};
}

/// A rectangle of the same size at another place.
constexpr C2DRectangle Moved(C2DRectangle area, const C2DVector& by)
{
    area.Offset(by);
    return area;
}

/// Whether a rectangle with this top left corner may share a pixel with the area, whatever its size. A widget's
/// position is at hand, while its size must be asked of its graphics: most widgets away from a small repaint are
/// turned away by the first alone.
constexpr bool MayReach(const C2DPoint& corner, const C2DRectangle& area)
{
    return corner.x < area.GetRight() && corner.y < area.GetBottom();
}

} // namespace Nuvrel::GUI
