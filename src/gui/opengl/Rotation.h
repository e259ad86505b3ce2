#pragma once

#include "gui/opengl/3DVector.h"

#include <numbers>

namespace Nuvrel::GUI::OpenGL
{

inline constexpr double radiansPerDegree = std::numbers::pi / 180;

/// A rotation about the origin.
class CRotation
{
public:
    /// 4 by 4 and column by column, as OpenGL takes it.
    using Matrix = std::array<double, 16>;

    /// Counter-clockwise by an angle in radians, seen from the tip of the axis, which is of length 1.
    static CRotation AboutAxis(const T3DVector<double>& axis, double angle);

    /// Rx(-x) Ry(-y) Rz(-z) for a camera's angles in radians.
    static CRotation FromAngles(const C3DVector& angles);

    /// Angles from which FromAngles gives this rotation again. Where y is a right angle, x and z turn about the same
    /// line, and z is taken as 0.
    C3DVector ToAngles() const;

    /// The rotation that applies `first`, then this one.
    CRotation operator*(const CRotation& first) const;

    const Matrix& GetMatrix() const { return matrix; }

private:
    CRotation() = default;

    double& At(int row, int column) { return matrix[4 * column + row]; }
    double At(int row, int column) const { return matrix[4 * column + row]; }

    Matrix matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

} // namespace Nuvrel::GUI::OpenGL
