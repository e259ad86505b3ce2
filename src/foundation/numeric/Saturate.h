#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Nuvrel::Core
{
/// Converts a real to an `int`, dropping the fraction as a cast does.
///
/// Unlike a cast it is defined for every input: what lies beyond the range of `int` gives the nearer limit, and NaN
/// gives 0. Every real that comes from a file, a formula or the host becomes an integer through this function.
[[nodiscard]] inline int SaturateToInt(double value) noexcept
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, lowest, highest));
}

/// `SaturateToInt` of the nearest whole number; halves go away from zero.
[[nodiscard]] inline int RoundToInt(double value) noexcept
{
    return SaturateToInt(std::round(value));
}

/// Narrows the result of 64-bit arithmetic; what lies beyond the range of `int` gives the nearer limit.
[[nodiscard]] constexpr int NarrowToInt(std::int64_t value) noexcept
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// `a + b`, stopping at the limits of `int`.
[[nodiscard]] constexpr int SaturatingAdd(int a, int b) noexcept
{
    return NarrowToInt(std::int64_t{a} + b);
}

/// `a - b`, stopping at the limits of `int`.
[[nodiscard]] constexpr int SaturatingSubtract(int a, int b) noexcept
{
    return NarrowToInt(std::int64_t{a} - b);
}
} // namespace Nuvrel::Core
