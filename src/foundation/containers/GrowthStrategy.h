#pragma once

namespace Nuvrel::Core
{
/// Sizes the array of a vector that is appended to often, such as a string.
///
/// It grows by at least half, so appending takes amortised constant time, and shrinks only when less than two thirds
/// are needed. Every new capacity is a multiple of 4.
class CExpGrowthStrategy
{
public:
    /// The capacity that an array of `capacity` elements should have in order to hold `needed`.
    [[nodiscard]] static int GetCapacity(int capacity, int needed);
};

/// Sizes the array of a vector that rarely changes: it stays within one step of the count.
class CStepGrowthStrategy
{
public:
    constexpr CStepGrowthStrategy() = default;
    constexpr explicit CStepGrowthStrategy(int elementsPerStep) : step(elementsPerStep) {}

    /// The capacity that an array of `capacity` elements should have in order to hold `needed`.
    [[nodiscard]] int GetCapacity(int capacity, int needed) const;

private:
    int step = 1;
};
} // namespace Nuvrel::Core
