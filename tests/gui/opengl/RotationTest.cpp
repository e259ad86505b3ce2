#include "gui/opengl/Rotation.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI::OpenGL
{
namespace
{

using testing::DoubleNear;
using testing::Pointwise;

CRotation TurnBy(EAxis axis, double degrees)
{
    T3DVector<double> direction;
    direction[axis] = 1;
    return CRotation::AboutAxis(direction, degrees * radiansPerDegree);
}

TEST(Rotation, CameraAnglesTurnClockwiseAboutZFirst)
{
    constexpr auto rightAngle = static_cast<float>(90 * radiansPerDegree);

    // About z, the x axis goes to -y; about x, that goes on to +z.
    EXPECT_THAT(CRotation::FromAngles({rightAngle, 0, rightAngle}).GetMatrix(),
                Pointwise(DoubleNear(1e-6), CRotation::Matrix{0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}));
}

TEST(Rotation, ItsAnglesReproduceItEvenWhereYIsARightAngle)
{
    for (const double y : {0.0, 35.0, -120.0, 89.9999, 90.0, -90.0, 270.0})
    {
        for (const double x : {0.0, 25.0, -140.0})
        {
            // The detour adds the rounding that a drag would.
            const CRotation rotation =
                TurnBy(EAxis::X, x) * TurnBy(EAxis::Y, y - 17) * TurnBy(EAxis::Y, 17) * TurnBy(EAxis::Z, 70);
            EXPECT_THAT(CRotation::FromAngles(rotation.ToAngles()).GetMatrix(),
                        Pointwise(DoubleNear(1e-5), rotation.GetMatrix()))
                << "x " << x << ", y " << y;
        }
    }
}

} // namespace
} // namespace Nuvrel::GUI::OpenGL
