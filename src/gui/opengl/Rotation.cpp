#include "gui/opengl/Rotation.h"

#include <cmath>

namespace Nuvrel::GUI::OpenGL
{

CRotation CRotation::AboutAxis(const T3DVector<double>& axis, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double along[3] = {axis.x, axis.y, axis.z};
    const double across[3][3] = {{0, -axis.z, axis.y}, {axis.z, 0, -axis.x}, {-axis.y, axis.x, 0}};

    CRotation rotation;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            double& element = rotation.At(row, column);
            element = cosine * element + sine * across[row][column] + (1 - cosine) * along[row] * along[column];
        }
    }
    return rotation;
}

CRotation CRotation::FromAngles(const C3DVector& angles)
{
    return AboutAxis({1, 0, 0}, -angles.x) * AboutAxis({0, 1, 0}, -angles.y) * AboutAxis({0, 0, 1}, -angles.z);
}

C3DVector CRotation::ToAngles() const
{
    // So close to a right angle the usual terms are only rounding noise, and the sine may even have passed 1.
    constexpr double rightAngleSine = 1 - 1e-12;

    const double sineY = -At(0, 2);
    if (std::abs(sineY) >= rightAngleSine)
    {
        return {.x = static_cast<float>(std::atan2(sineY * At(1, 0), sineY * At(2, 0))),
                .y = static_cast<float>(std::copysign(std::numbers::pi / 2, sineY))};
    }
    return {.x = static_cast<float>(std::atan2(At(1, 2), At(2, 2))),
            .y = static_cast<float>(std::asin(sineY)),
            .z = static_cast<float>(std::atan2(At(0, 1), At(0, 0)))};
}

CRotation CRotation::operator*(const CRotation& first) const
{
    CRotation product;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            product.At(row, column) =
                At(row, 0) * first.At(0, column) + At(row, 1) * first.At(1, column) + At(row, 2) * first.At(2, column);
        }
    }
    return product;
}

} // namespace Nuvrel::GUI::OpenGL
