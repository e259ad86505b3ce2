#pragma once

#include <algorithm>
#include <span>

/// An interpolator reads a `TLookupTable` between its samples.
///
/// It states how many guard entries it needs around the samples, so that every sample has all of its neighbours.
/// `Interpolate` takes the entries, guards included, of a table with at least one sample, and a position in sample
/// steps from 0 up to the count of samples. No such position reads outside the entries, however it rounds.
namespace Nuvrel::Core
{
/// The nearest sample; halfway between two, the later one.
template <class Value, class Position = Value>
struct TNearestInterpolator
{
    static constexpr int LeadingGuards = 0;
    static constexpr int TrailingGuards = 0;

    static int GetIndex(Position position, int count)
    {
        return std::min(static_cast<int>(position + Position{0.5}), count - 1);
    }

    static double Interpolate(std::span<const Value> entries, Position position)
    {
        return entries[GetIndex(position, static_cast<int>(entries.size()))];
    }
};

/// The straight line between two samples.
template <class Value, class Position = Value>
struct TLinearInterpolator
{
    static constexpr int LeadingGuards = 0;
    static constexpr int TrailingGuards = 1;

    static double Interpolate(std::span<const Value> entries, Position position)
    {
        const int lastSample = static_cast<int>(entries.size()) - 1 - TrailingGuards;
        const int index = std::min(static_cast<int>(position), lastSample);
        const Position fraction = position - static_cast<Position>(index);
        return entries[index] + (entries[index + 1] - entries[index]) * fraction;
    }
};

/// A cubic Hermite spline that never overshoots its samples, since it lies flat at every peak and every plateau.
template <class Value, class Position = Value>
struct TConstrainedSplineInterpolator
{
    static constexpr int LeadingGuards = 1;
    static constexpr int TrailingGuards = 2;

    static double Interpolate(std::span<const Value> entries, Position position)
    {
        const int lastSample = static_cast<int>(entries.size()) - 1 - TrailingGuards;
        const Position entryPosition = position + LeadingGuards;
        const int index = std::min(static_cast<int>(entryPosition), lastSample);
        const Position fraction = entryPosition - static_cast<Position>(index);
        return Segment(entries[index - 1], entries[index], entries[index + 1], entries[index + 2], fraction);
    }

private:
    /// The curve from `start`, at t = 0, to `end`, at t = 1.
    static double Segment(Value before, Value start, Value end, Value after, double t)
    {
        const Value rise = end - start;
        const Value startTangent = ThirdOfSlope(before, start, end);
        const Value endTangent = ThirdOfSlope(start, end, after);

        const Value bend = rise - (2 * startTangent + endTangent);
        const Value quadratic = 3 * bend;
        const Value cubic = (2 * endTangent + startTangent) - rise - bend;
        const double linear = static_cast<double>(rise) - quadratic - cubic;
        return (linear * t + (quadratic + cubic * t) * (t * t)) + start;
    }

    /// The slope at a sample is the harmonic mean of the steps on either side, or 0 unless both go the same way.
    static Value ThirdOfSlope(Value previous, Value sample, Value next)
    {
        constexpr Value twoThirds = Value{2} / 3;
        const Value product = (next - sample) * (sample - previous);
        return product > 0 ? product * twoThirds / (next - previous) : 0;
    }
};
} // namespace Nuvrel::Core
