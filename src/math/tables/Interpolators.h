#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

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
        const Value* const at = entries.data() + index;
        const TTerms<Value> terms = Bend(at[-1], at[0], at[1], at[2]);
        return Finish<double>({terms.start, terms.rise, terms.quadratic, terms.cubic}, fraction);
    }

    /// Interpolate at each position, into `results`, with the same results: several positions at a time go through
    /// the same instructions, as the arithmetic of one is a long chain that leaves the processor waiting.
    static void InterpolateEach(std::span<const Value> entries, std::span<const Position> positions,
                                std::span<double> results)
        requires std::is_same_v<Value, Position>
    {
        std::size_t first = 0;
        for (; first + lanes <= positions.size(); first += lanes)
        {
            Vector entryPosition;
            for (int lane = 0; lane < lanes; ++lane)
                entryPosition[lane] = positions[first + lane] + LeadingGuards;

            const auto lastSample = static_cast<Lane>(entries.size()) - 1 - TrailingGuards;
            IndexVector index = __builtin_convertvector(entryPosition, IndexVector);
            index = index < lastSample ? index : lastSample;
            const Vector fraction = entryPosition - __builtin_convertvector(index, Vector);

            // Built in registers, as vectors that were stored a lane at a time would wait to be read back.
            constexpr auto each = std::make_index_sequence<lanes>();
            const auto terms = Bend(Gather(entries, index, -1, each), Gather(entries, index, 0, each),
                                    Gather(entries, index, 1, each), Gather(entries, index, 2, each));
            for (int pair = 0; pair < lanes; pair += 2)
            {
                const auto widen = [pair](Vector numbers) { return DoubleVector{numbers[pair], numbers[pair + 1]}; };
                const DoubleVector result = Finish<DoubleVector>(
                    {widen(terms.start), widen(terms.rise), widen(terms.quadratic), widen(terms.cubic)},
                    widen(fraction));
                results[first + pair] = result[0];
                results[first + pair + 1] = result[1];
            }
        }
        for (; first < positions.size(); ++first)
            results[first] = Interpolate(entries, positions[first]);
    }

private:
    using Lane = std::conditional_t<sizeof(Value) == sizeof(std::int32_t), std::int32_t, std::int64_t>;
    static constexpr int lanes = 16 / sizeof(Value);
    using Vector [[gnu::vector_size(16)]] = Value;
    using IndexVector [[gnu::vector_size(16)]] = Lane;
    using DoubleVector [[gnu::vector_size(16)]] = double;

    static constexpr Value twoThirds = Value{2} / 3;

    /// What the curve from `start` to the next sample is made of, worked out in the precision of the samples.
    template <class Number>
    struct TTerms
    {
        Number start;
        Number rise;
        Number quadratic;
        Number cubic;
    };

    /// The curve from the second sample, at t = 0, to the third, at t = 1. `Number` is `Value` or `Vector`.
    template <class Number>
    static TTerms<Number> Bend(Number before, Number start, Number end, Number after)
    {
        const Number rise = end - start;
        const Number startTangent = ThirdOfSlope(before, start, end);
        const Number endTangent = ThirdOfSlope(start, end, after);
        const Number bend = rise - (2 * startTangent + endTangent);
        const Number quadratic = 3 * bend;
        const Number cubic = (2 * endTangent + startTangent) - rise - bend;
        return {start, rise, quadratic, cubic};
    }

    /// The curve at t, in double precision: `Wide` is `double` or `DoubleVector`, and the terms are widened first.
    template <class Wide>
    static Wide Finish(const TTerms<Wide>& terms, Wide t)
    {
        const Wide linear = terms.rise - terms.quadratic - terms.cubic;
        return (linear * t + (terms.quadratic + terms.cubic * t) * (t * t)) + terms.start;
    }

    template <std::size_t... Lanes>
    static Vector Gather(std::span<const Value> entries, IndexVector index, int offset, std::index_sequence<Lanes...>)
    {
        return Vector{entries[index[Lanes] + offset]...};
    }

    /// The slope at a sample is the harmonic mean of the steps on either side, or 0 unless both go the same way.
    static Value ThirdOfSlope(Value previous, Value sample, Value next)
    {
        const Value product = (next - sample) * (sample - previous);
        return product > 0 ? product * twoThirds / (next - previous) : 0;
    }

    /// The same for several samples at a time, a `Vector`. All the quotients are worked out, and those of steps that
    /// go different ways are replaced by 0; they divide by 1 instead, since such steps may add up to 0.
    template <class Samples>
    static Samples ThirdOfSlope(Samples previous, Samples sample, Samples next)
    {
        const Samples product = (next - sample) * (sample - previous);
        const auto sameWay = product > 0;
        const Samples one = Samples{} + 1;
        return Choose(sameWay, product * twoThirds / Choose(sameWay, next - previous, one), Samples{});
    }

    template <class Condition, class Samples>
    static Samples Choose(Condition condition, Samples chosen, Samples other)
    {
        return condition ? chosen : other;
    }
};
} // namespace Nuvrel::Core
