#pragma once

#include <array>

namespace Nuvrel::GUI::OpenGL
{

/// The axes of a scene. As the camera first sees them, x runs to the right, y up and z toward the user.
enum class EAxis
{
    X,
    Y,
    Z
};

inline constexpr std::array allAxes{EAxis::X, EAxis::Y, EAxis::Z};

/// One value for each axis.
template <class T>
struct T3DVector
{
    T x{};
    T y{};
    T z{};

    T& operator[](EAxis axis) { return axis == EAxis::X ? x : axis == EAxis::Y ? y : z; }
    const T& operator[](EAxis axis) const { return axis == EAxis::X ? x : axis == EAxis::Y ? y : z; }
};

using C3DVector = T3DVector<float>;

} // namespace Nuvrel::GUI::OpenGL
