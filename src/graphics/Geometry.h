#pragma once

#include "foundation/geometry/2DFloatPoint.h"
#include "foundation/geometry/2DRectangle.h"

// The plane types are so common here that they go by their short names.

namespace Nuvrel::Graphics
{

using Core::C2DFloatPoint;
using Core::C2DPoint;
using Core::C2DRectangle;
using Core::C2DSize;
using Core::C2DVector;

} // namespace Nuvrel::Graphics
