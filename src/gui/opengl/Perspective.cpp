/*
 * Holds the projection of a view and the arithmetic that leads back from its pixels to the scene.
 * Panning uses the size of a pixel at a given depth; rolling places two pixels on a unit ball and
 * finds the rotation between them.
 */
#include "gui/opengl/Perspective.h"

#include "gui/opengl/GL.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::GUI::OpenGL
{
namespace
{

constexpr double fieldOfViewDegrees = 45; // From the top edge to the bottom edge.
constexpr double nearPlane = 0.1;
constexpr double farPlane = 100;

using Vector = T3DVector<double>;

double Dot(const Vector& a, const Vector& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector Cross(const Vector& a, const Vector& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// None for a vector that is too short to have a direction worth trusting.
std::optional<Vector> Normalize(const Vector& vector)
{
    constexpr double shortest = 4.37114e-05;

    const double length = std::sqrt(Dot(vector, vector));
    // Written as a negation so that a NaN length is turned down too.
    if (!(length > shortest))
        return std::nullopt;

    return Vector{vector.x / length, vector.y / length, vector.z / length};
}

} // namespace

// At least one pixel each way, so that the aspect ratio and GetUnitsPerPixel never divide by zero.
CPerspective::CPerspective(const Core::C2DSize& viewSize)
    : size(std::max(viewSize.width, 1), std::max(viewSize.height, 1))
{
}

void CPerspective::Apply() const
{
    glViewport(0, 0, size.width, size.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fieldOfViewDegrees, static_cast<double>(size.width) / size.height, nearPlane, farPlane);
}

double CPerspective::GetUnitsPerPixel(double z) const
{
    // Positive in front of the eye, where z is negative. At z -5 and a height of 400 pixels it is
    // about 0.0104.
    return -z * 2 * std::tan(fieldOfViewDegrees / 2 * radiansPerDegree) / size.height;
}

std::optional<CRotation> CPerspective::RollBall(const C3DVector& center, const Core::C2DPoint& from,
                                                const Core::C2DPoint& to) const
{
    const Vector start = GetPointOnBall(center, from);
    const Vector end = GetPointOnBall(center, to);
    // Equal or opposite points have no cross product to serve as an axis.
    const std::optional<Vector> axis = Normalize(Cross(start, end));
    if (!axis)
        return std::nullopt;

    // Rounding can push the product just past 1, where acos gives NaN.
    return CRotation::AboutAxis(*axis, std::acos(std::clamp(Dot(start, end), -1.0, 1.0)));
}

Vector CPerspective::GetPointOnBall(const C3DVector& center, const Core::C2DPoint& pixel) const
{
    // A centre level with the eye has no place on the screen; the ball then lies in the middle of the view.
    const double pixelsPerUnit = center.z != 0 ? 1 / GetUnitsPerPixel(center.z) : 0;
    const double centerX = size.width / 2.0 + center.x * pixelsPerUnit;
    const double centerY = size.height / 2.0 - center.y * pixelsPerUnit;

    // Needs more than one pixel each way.
    const double x = (pixel.x - centerX) * 2 / (size.width - 1);
    const double y = (centerY - pixel.y) * 2 / (size.height - 1);
    // At x 0.6 and y 0, z is 0.8. Outside the ball z is 0, and normalizing pulls the point to the
    // rim: (1, 1) becomes about (0.71, 0.71).
    const double z = std::sqrt(std::max(1 - x * x - y * y, 0.0));
    return Normalize({x, y, z}).value_or(Vector{});
}

} // namespace Nuvrel::GUI::OpenGL
