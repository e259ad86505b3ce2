#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace Nuvrel::Graphics
{

/// The exact amount by which `value += gradient`, repeated, moves a float at each of the first `count - 1` steps, if it
/// is the same at every one of them; nothing if it may not be. Then the value after k steps is `first + k * step`, and
/// that arithmetic is exact in float, so that the steps may be taken in any order, or several at once, with every bit
/// as the serial additions give it.
///
/// Between two powers of two the floats lie on a grid of one spacing, and a sum that stays between them is the first
/// value plus the gradient rounded to that grid: the same amount each time, unless the gradient lies exactly halfway
/// between two points of the grid, where rounding to even may make the first step differ from the others. So the
/// steps are even when they all stay strictly inside the power of two of the first value (which must be positive) and
/// there is no such tie, or when the first step does not move the value at all. Anything else is left to the serial
/// steps.
inline std::optional<float> FindEvenStep(float first, float gradient, int count)
{
    const float second = first + gradient;
    if (second == first)
    {
        return 0.0f;
    }

    constexpr int mantissaBits = 23;
    constexpr int exponentBias = 127;
    constexpr std::uint32_t mantissaMask = (1u << mantissaBits) - 1;
    constexpr std::uint32_t largestExponent = 0xFE;
    const auto bits = std::bit_cast<std::uint32_t>(first);
    const std::uint32_t exponent = bits >> mantissaBits; // With the sign, which must be clear.
    if (exponent == 0 || exponent > largestExponent || std::bit_cast<std::uint32_t>(second) >> mantissaBits != exponent)
    {
        return std::nullopt;
    }

    // Within one power of two a float's bits count the points of the grid, so the k-th value is `bits + k * points`.
    // Every value after the first must lie strictly above the power of two and below the next: at the power itself a
    // step downwards would round onto the finer grid below it.
    const auto points = static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(second)) - bits;
    const std::int64_t last = bits + static_cast<std::int64_t>(count - 1) * points;
    const auto within = [exponent](std::int64_t value) {
        return value >> mantissaBits == exponent && (value & mantissaMask) != 0;
    };
    if (!within(bits + points) || !within(last))
    {
        return std::nullopt;
    }

    // A tie leaves the gradient exactly half a spacing away from the step. Both are multiples of the gradient's last
    // place, and they differ by at most half a spacing, which is fewer than 2^24 of those places: the difference is
    // exact.
    const float step = second - first; // Exact, as both lie within one power of two.
    constexpr int doubleMantissaBits = 52;
    constexpr int doubleExponentBias = 1023;
    const auto spacing = std::bit_cast<double>(
        static_cast<std::uint64_t>(static_cast<int>(exponent) - exponentBias - mantissaBits + doubleExponentBias)
        << doubleMantissaBits);
    if (2.0 * std::abs(static_cast<double>(gradient) - static_cast<double>(step)) == spacing)
    {
        return std::nullopt;
    }
    return step;
}

} // namespace Nuvrel::Graphics
