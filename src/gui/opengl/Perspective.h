#pragma once

#include "foundation/geometry/2DPoint.h"
#include "foundation/geometry/2DSize.h"
#include "gui/opengl/Rotation.h"

#include <optional>

namespace Nuvrel::GUI::OpenGL
{

/// How a view of a given size looks into its scene, and what a movement of the mouse across it means there.
///
/// Only Apply needs a rendering context.
class CPerspective
{
public:
    /// A side below 1 counts as 1.
    explicit CPerspective(const Core::C2DSize& viewSize);

    /// Sets the viewport and the projection matrix of the current context.
    void Apply() const;

    /// The distance in the scene that one pixel covers in the plane at depth z, which is negative before the eye.
    double GetUnitsPerPixel(double z) const;

    /// The turn of a ball that fills the view and is centred on a point of the scene, when the mouse drags its surface
    /// from one pixel to another. None if that does not turn it. Both sides of the view must exceed 1.
    std::optional<CRotation> RollBall(const C3DVector& center, const Core::C2DPoint& from,
                                      const Core::C2DPoint& to) const;

private:
    T3DVector<double> GetPointOnBall(const C3DVector& center, const Core::C2DPoint& pixel) const;

    Core::C2DSize size;
};

} // namespace Nuvrel::GUI::OpenGL
