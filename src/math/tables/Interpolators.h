#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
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

    /// Interpolate at each position, into `results`, with the same results.
    ///
    /// A plot reads about one position for each sample, so that a block of positions mostly lies on as many
    /// consecutive curves: their samples are then read as vectors, and the slope at each sample is worked out once
    /// for the two curves that meet there. Where those positions lie on the samples themselves, the curves give the
    /// samples, which are then copied. Other positions go through the same instructions several at a time, as the
    /// arithmetic of one is a long chain that leaves the processor waiting.
    static void InterpolateEach(std::span<const Value> entries, std::span<const Position> positions,
                                std::span<double> results)
        requires std::is_same_v<Value, Position>
    {
        const std::size_t whole = positions.size() - positions.size() % lanes;
        for (std::size_t first = 0; first < whole; first += blockSize)
        {
            const std::size_t size = std::min(blockSize, whole - first);
            CPlaces places;
            const auto run = Locate(entries, positions.subspan(first, size), places);
            if (run && places.onSamples && GivesItsSamples(entries, *run, static_cast<int>(size)))
                CopySamples(entries.data() + *run, results.subspan(first, size));
            else if (run)
                InterpolateAlong(entries, *run, places, results.subspan(first, size));
            else
                InterpolateApart(entries, places, results.subspan(first, size));
        }
        for (std::size_t rest = whole; rest < positions.size(); ++rest)
            results[rest] = Interpolate(entries, positions[rest]);
    }

    /// The `results.size()` consecutive samples from sample `first` on, all of them in the table, as
    /// `InterpolateEach` gives them at their own positions: true when the curves there give exactly their samples,
    /// which are then copied. Otherwise nothing is written, and the positions must be read one by one.
    static bool CopyOwnSamples(std::span<const Value> entries, int first, std::span<double> results)
    {
        const int count = static_cast<int>(results.size());
        const int entry = first + LeadingGuards;
        if (!GivesItsSamples(entries, entry, count))
            return false;
        const std::size_t whole = results.size() - results.size() % lanes;
        CopySamples(entries.data() + entry, results.first(whole));
        for (std::size_t rest = whole; rest < results.size(); ++rest)
            results[rest] = entries[entry + rest];
        return true;
    }

private:
    using Lane = std::conditional_t<sizeof(Value) == sizeof(std::int32_t), std::int32_t, std::int64_t>;
    static constexpr int lanes = 16 / sizeof(Value);
    using Vector [[gnu::vector_size(16)]] = Value;
    using IndexVector [[gnu::vector_size(16)]] = Lane;
    using DoubleVector [[gnu::vector_size(16)]] = double;

    static constexpr Value twoThirds = Value{2} / 3;

    /// No term of a curve between samples of at most this size overflows: the product of two steps in the slope is
    /// the largest, at four times its square.
    static constexpr Value GetLargestPlainSample()
    {
        if constexpr (sizeof(Value) == sizeof(float))
            return 0x1p60f;
        else
            return 0x1p500;
    }

    /// Positions are read in blocks that stay in the fastest cache with all that is worked out for them.
    static constexpr std::size_t blockSize = 256;

    /// What the curve from `start` to the next sample is made of, worked out in the precision of the samples.
    template <class Number>
    struct TTerms
    {
        Number start;
        Number rise;
        Number quadratic;
        Number cubic;
    };

    /// Where each position of a block lies: the entry that starts its curve, and how far along that curve it is.
    struct CPlaces
    {
        std::array<Lane, blockSize> index;
        std::array<Value, blockSize> fraction;
        bool onSamples = false; ///< Whether every fraction is 0.
    };

    /// The curve from the second sample, at t = 0, to the third, at t = 1. `Number` is `Value` or `Vector`.
    template <class Number>
    static TTerms<Number> Bend(Number before, Number start, Number end, Number after)
    {
        return BendBetween(start, end, ThirdOfSlope(before, start, end), ThirdOfSlope(start, end, after));
    }

    /// The same from the two samples and the thirds of the slopes at them.
    template <class Number>
    static TTerms<Number> BendBetween(Number start, Number end, Number startTangent, Number endTangent)
    {
        const Number rise = end - start;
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

    /// Finishes a vector of positions into `results`, a pair of lanes at a time. The terms are `TTerms<Vector>`,
    /// which only deduction can name: a vector type loses its size as an argument of a template.
    template <class VectorTerms>
    static void FinishEach(const VectorTerms& terms, Vector fraction, double* results)
    {
        FinishPair<0>(terms, fraction, results);
        if constexpr (lanes == 4)
            FinishPair<2>(terms, fraction, results);
    }

    template <int Pair, class VectorTerms>
    static void FinishPair(const VectorTerms& terms, Vector fraction, double* results)
    {
        const DoubleVector result = Finish<DoubleVector>(
            {Widen<Pair>(terms.start), Widen<Pair>(terms.rise), Widen<Pair>(terms.quadratic), Widen<Pair>(terms.cubic)},
            Widen<Pair>(fraction));
        std::memcpy(results + Pair, &result, sizeof(result));
    }

    /// Lanes `Pair` and `Pair + 1` in double precision, without a trip through memory.
    template <int Pair>
    static DoubleVector Widen(Vector numbers)
    {
        if constexpr (lanes == 2)
            return numbers;
        else
        {
            // Converted as a whole vector of four, which the compiler does without taking the lanes apart.
            using FourDoubles [[gnu::vector_size(32)]] = double;
            const FourDoubles wide = __builtin_convertvector(numbers, FourDoubles);
            return __builtin_shufflevector(wide, wide, Pair, Pair + 1);
        }
    }

    /// The samples from `first` on into `results`, in double precision, a vector at a time.
    static void CopySamples(const Value* first, std::span<double> results)
    {
        for (std::size_t index = 0; index < results.size(); index += lanes)
        {
            const Vector samples = Load(first + index);
            const DoubleVector low = Widen<0>(samples);
            std::memcpy(results.data() + index, &low, sizeof(low));
            if constexpr (lanes == 4)
            {
                const DoubleVector high = Widen<2>(samples);
                std::memcpy(results.data() + index + 2, &high, sizeof(high));
            }
        }
    }

    static Vector Load(const Value* first)
    {
        Vector numbers;
        std::memcpy(&numbers, first, sizeof(numbers));
        return numbers;
    }

    /// Places a whole number of vectors of positions, with the same arithmetic as `Interpolate`. When the positions
    /// lie on consecutive curves, one apiece, it gives the entry of the first.
    static std::optional<int> Locate(std::span<const Value> entries, std::span<const Position> positions,
                                     CPlaces& places)
    {
        const auto lastSample = static_cast<Lane>(entries.size()) - 1 - TrailingGuards;
        const Lane firstIndex = std::min(static_cast<Lane>(positions[0] + LeadingGuards), lastSample);
        IndexVector expected;
        for (int lane = 0; lane < lanes; ++lane)
            expected[lane] = firstIndex + lane;
        IndexVector strays{};
        IndexVector between{};
        for (std::size_t first = 0; first < positions.size(); first += lanes)
        {
            const Vector entryPosition = Load(positions.data() + first) + LeadingGuards;
            IndexVector index = __builtin_convertvector(entryPosition, IndexVector);
            index = index < lastSample ? index : lastSample;
            const Vector fraction = entryPosition - __builtin_convertvector(index, Vector);
            std::memcpy(places.index.data() + first, &index, sizeof(index));
            std::memcpy(places.fraction.data() + first, &fraction, sizeof(fraction));
            strays |= index != expected;
            between |= fraction != 0;
            expected += lanes;
        }
        places.onSamples = !AnyLane(between);
        if (AnyLane(strays))
            return std::nullopt;
        return static_cast<int>(firstIndex);
    }

    static bool AnyLane(IndexVector flags)
    {
        for (int lane = 0; lane < lanes; ++lane)
        {
            if (flags[lane] != 0)
                return true;
        }
        return false;
    }

    /// Whether the `count` consecutive curves from entry `first` on give exactly their first samples at t = 0.
    ///
    /// Each then adds to its sample products of its terms by 0, which are zeros, and which leave the sample as it is
    /// unless a term overflows or is not a number, or the sample is a negative zero that a positive one turns. So all
    /// the samples that the curves read, from the one before the first to the second after the last, must be numbers
    /// of a plain size, and none a negative zero. Their bits tell both, a vector at a time.
    static bool GivesItsSamples(std::span<const Value> entries, int first, int count)
    {
        constexpr Lane sign = std::numeric_limits<Lane>::min();
        const Lane largest = std::bit_cast<Lane>(GetLargestPlainSample());
        const Value* const read = entries.data() + first - LeadingGuards;
        const int length = count + LeadingGuards + TrailingGuards;
        const int whole = length - length % lanes;
        IndexVector odd{};
        for (int index = 0; index < whole; index += lanes)
        {
            IndexVector bits;
            std::memcpy(&bits, read + index, sizeof(bits));
            odd |= ((bits & ~sign) > largest) | (bits == sign);
        }
        for (int index = whole; index < length; ++index)
        {
            const auto bits = std::bit_cast<Lane>(read[index]);
            odd[0] |= (bits & ~sign) > largest || bits == sign;
        }
        return !AnyLane(odd);
    }

    /// Positions on the consecutive curves from entry `first` on. The slopes at their ends are worked out first,
    /// then the curves, both in vectors.
    static void InterpolateAlong(std::span<const Value> entries, int first, const CPlaces& places,
                                 std::span<double> results)
    {
        const int curveCount = static_cast<int>(results.size());
        const Value* const samples = entries.data() + first;

        // The slope at the end of the last curve reads the entry after it, which is at most the last guard. Those
        // that do not fill a vector are worked out one at a time.
        const int knotCount = curveCount + 1;
        const int vectorKnots = knotCount / lanes * lanes;
        std::array<Value, blockSize + 1> tangents;
        for (int knot = 0; knot < vectorKnots; knot += lanes)
        {
            const Vector tangent =
                ThirdOfSlope(Load(samples + knot - 1), Load(samples + knot), Load(samples + knot + 1));
            std::memcpy(tangents.data() + knot, &tangent, sizeof(tangent));
        }
        for (int knot = vectorKnots; knot < knotCount; ++knot)
            tangents[knot] = ThirdOfSlope(samples[knot - 1], samples[knot], samples[knot + 1]);

        for (int curve = 0; curve < curveCount; curve += lanes)
        {
            const auto terms = BendBetween(Load(samples + curve), Load(samples + curve + 1),
                                           Load(tangents.data() + curve), Load(tangents.data() + curve + 1));
            FinishEach(terms, Load(places.fraction.data() + curve), results.data() + curve);
        }
    }

    /// Reads the samples around each position, a vector of positions at a time.
    static void InterpolateApart(std::span<const Value> entries, const CPlaces& places, std::span<double> results)
    {
        constexpr auto each = std::make_index_sequence<lanes>();
        for (std::size_t first = 0; first < results.size(); first += lanes)
        {
            // Built in registers, as vectors that were stored a lane at a time would wait to be read back.
            const auto terms = Bend(Gather(entries, places, first, -1, each), Gather(entries, places, first, 0, each),
                                    Gather(entries, places, first, 1, each), Gather(entries, places, first, 2, each));
            FinishEach(terms, Load(places.fraction.data() + first), results.data() + first);
        }
    }

    template <std::size_t... Lanes>
    static Vector Gather(std::span<const Value> entries, const CPlaces& places, std::size_t first, int offset,
                         std::index_sequence<Lanes...>)
    {
        return Vector{entries[places.index[first + Lanes] + offset]...};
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
