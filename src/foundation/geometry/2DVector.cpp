#include "foundation/geometry/2DVector.h"

#include "foundation/geometry/2DPoint.h"

namespace Nuvrel::Core
{
C2DVector::C2DVector(const C2DPoint& from, const C2DPoint& to)
    : x(SaturatingSubtract(to.x, from.x)), y(SaturatingSubtract(to.y, from.y))
{
}
} // namespace Nuvrel::Core
