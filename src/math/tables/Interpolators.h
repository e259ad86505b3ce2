#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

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
        const CPlace place = Locate(entries, position);
        const Value* const at = entries.data() + place.index;
        return Segment(at[0], at[1], ThirdOfSlope(at[-1], at[0], at[1]), ThirdOfSlope(at[0], at[1], at[2]),
                       place.fraction);
    }

    /// Interpolates the same entries at one position after another, with the results of `Interpolate`, for less.
    ///
    /// A position that falls on a sample reads the sample, where the spline would give it unchanged, and a segment
    /// keeps its tangents for the next position, which often lies in it or in the next one. Positions that move
    /// forwards by a sample or less at a time, as those of a dense trace do, gain the most.
    class CReader
    {
    public:
        explicit CReader(std::span<const Value> entries) : entries(entries) {}

        double Interpolate(Position position)
        {
            const CPlace place = Locate(entries, position);
            const Value* const at = entries.data() + place.index;
            if (place.fraction == 0 && IsPlainSample(at))
                return at[0];

            if (place.index != segment)
            {
                startTangent = place.index == segment + 1 ? endTangent : ThirdOfSlope(at[-1], at[0], at[1]);
                endTangent = ThirdOfSlope(at[0], at[1], at[2]);
                segment = place.index;
            }
            return Segment(at[0], at[1], startTangent, endTangent, place.fraction);
        }

    private:
        std::span<const Value> entries;
        int segment = -2; ///< The entry at which the kept tangents start; none at first.
        Value startTangent = 0;
        Value endTangent = 0;
    };

private:
    /// An entry, and how far the position lies from it towards the next, from 0 up to 1.
    struct CPlace
    {
        int index;
        Position fraction;
    };

    static CPlace Locate(std::span<const Value> entries, Position position)
    {
        const int lastSample = static_cast<int>(entries.size()) - 1 - TrailingGuards;
        const Position entryPosition = position + LeadingGuards;
        const int index = std::min(static_cast<int>(entryPosition), lastSample);
        return {index, entryPosition - static_cast<Position>(index)};
    }

    /// Whether the segment from `at[0]` gives exactly `at[0]` at its start: its terms there are finite and vanish, and
    /// adding a zero leaves a sample other than zero as it is. Samples of far less than the square root of the
    /// largest number keep every term finite; a zero could lose its sign, and NaN or infinity spread.
    static bool IsPlainSample(const Value* at)
    {
        constexpr auto bound = static_cast<Value>(1LL << 60);
        const auto small = [](Value sample) { return sample >= -bound && sample <= bound; };
        return at[0] != 0 && small(at[-1]) && small(at[0]) && small(at[1]) && small(at[2]);
    }

    /// The curve from `start`, at t = 0, to `end`, at t = 1, with a third of the slope at each end.
    static double Segment(Value start, Value end, Value startTangent, Value endTangent, double t)
    {
        const Value rise = end - start;
        const Value bend = rise - (2 * startTangent + endTangent);
        const Value quadratic = 3 * bend;
        const Value cubic = (2 * endTangent + startTangent) - rise - bend;
        const double linear = static_cast<double>(rise) - quadratic - cubic;
        return (linear * t + (quadratic + cubic * t) * (t * t)) + start;
    }

    /// The slope at a sample is the harmonic mean of the steps on either side, or 0 unless both go the same way.
    ///
    /// Both outcomes are worked out and one is chosen without a branch, since noise makes the choice unpredictable.
    /// The quotient that is thrown away divides by 1, as the steps may then add up to 0.
    static Value ThirdOfSlope(Value previous, Value sample, Value next)
    {
        constexpr Value twoThirds = Value{2} / 3;
        const Value product = (next - sample) * (sample - previous);
        const bool sameWay = product > 0;
        return Choose(sameWay, product * twoThirds / Choose(sameWay, next - previous, Value{1}), Value{0});
    }

    /// `condition ? chosen : other`, by a mask rather than a jump.
    static Value Choose(bool condition, Value chosen, Value other)
    {
        using Bits = std::conditional_t<sizeof(Value) == sizeof(std::uint32_t), std::uint32_t, std::uint64_t>;
        const Bits mask = Bits{0} - static_cast<Bits>(condition);
        return std::bit_cast<Value>((std::bit_cast<Bits>(chosen) & mask) | (std::bit_cast<Bits>(other) & ~mask));
    }
};
} // namespace Nuvrel::Core
