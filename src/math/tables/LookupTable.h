#pragma once

#include "foundation/containers/Count.h"
#include "math/tables/Interpolators.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

namespace Nuvrel::Core
{
/// A function of one variable, kept as equally spaced samples: the first lies at the minimum of the range, the last
/// at its maximum. It exists for `float` and `double` with each of the three interpolators.
///
/// Reading and writing samples neither allocates nor divides, and suits the audio thread. So does assigning a table
/// to one that has already been as large, since the storage is reused.
template <class T, class Interpolator>
class TLookupTable final : public virtual Containers::ICount
{
public:
    using Value = T;
    using Generator = T (*)(T);
    using Interpolation = Interpolator;

    /// Without a generator all samples are 0.
    explicit TLookupTable(int count = 0, Generator generator = nullptr, T min = 0, T max = 0);

    // A move would leave a table without guards behind, so moving copies.
    TLookupTable(const TLookupTable&) = default;
    TLookupTable& operator=(const TLookupTable&) = default;
    void Assign(const TLookupTable& other) { *this = other; }

    int GetCount() const override { return count; }

    /// Keeps the leading entries and adds zeros. The guards are not brought into step.
    void SetCount(int newCount) override;

    T GetMin() const { return min; }
    T GetMax() const { return max; }
    void SetMin(T value);
    void SetMax(T value);

    /// Takes the range and the scale of a table with as many samples.
    void CopyRangeFrom(const TLookupTable& other);

    /// Sample steps per unit of x. It keeps its last value while the minimum equals the maximum.
    T GetScale() const { return scale; }

    /// Sets the range and takes every sample from `generator`.
    void Fill(T newMin, T newMax, Generator generator);

    /// Replaces the samples and their count. `samples` must not lie in this table.
    void SetValues(std::span<const T> samples);

    /// Sets every sample and guard to 0.
    void Clear();

    /// Direct access to the samples. Whoever changes the first or the last one updates the guards afterwards.
    T& operator[](int index) { return entries[Interpolator::LeadingGuards + index]; }
    T operator[](int index) const { return entries[Interpolator::LeadingGuards + index]; }
    std::span<T> GetSamples() { return std::span(entries).subspan(Interpolator::LeadingGuards, count); }
    std::span<const T> GetSamples() const { return std::span(entries).subspan(Interpolator::LeadingGuards, count); }

    /// The samples between their guards, as the interpolator reads them.
    std::span<const T> GetEntries() const { return entries; }

    /// Repeats the first and the last sample in the guards beside them.
    void UpdateGuards();
    void UpdateTrailingGuards();

    /// Where `x` lies, in sample steps. It is limited to the range first, and NaN counts as the minimum.
    T GetPosition(T x) const { return FindPosition(x); }

    /// The same for each lane of a vector of `T`, with the same results.
    template <class Vector>
        requires(!std::is_arithmetic_v<Vector>)
    Vector GetPosition(Vector x) const
    {
        return FindPosition(x);
    }

    /// The same in double precision, for a `double` or a vector of them, with the same limits. A `float` table would
    /// round the argument first, which in a long table can put an argument that lies on a sample some thousandths of
    /// a step beside it; worked out in doubles, the position lands on the sample to the last bit.
    template <class Number>
    Number GetPrecisePosition(Number x) const
    {
        return FindPosition(x);
    }

    /// GetPrecisePosition without the limits, for less, in a table with a rising range. For an `x` from the minimum
    /// to the maximum it is the same position; below the minimum it is negative, or zero as the limited one is.
    template <class Number>
    Number GetPositionInRange(Number x) const
    {
        return (x - min) * scale;
    }

    /// Whether the minimum lies below the maximum and the scale is a positive number, as GetPositionInRange needs.
    bool HasRisingRange() const { return min < max && scale > 0 && scale < std::numeric_limits<T>::infinity(); }

    /// The interpolated value at a position from 0 up to the count. An empty table is 0 everywhere.
    double GetValueAtPosition(T position) const { return count > 0 ? Interpolator::Interpolate(entries, position) : 0; }

    /// The interpolated value at `x`, which a `float` table first rounds to its own precision.
    double GetValue(double x) const { return GetValueAtPosition(GetPosition(static_cast<T>(x))); }

private:
    /// `Number` is `T`, `double` or a vector of either.
    template <class Number>
    Number FindPosition(Number x) const
    {
        const Number raised = Larger(Broadcast<Number>(min), x); // In this order, NaN gives the first argument.
        const Number limited = x > max ? Broadcast<Number>(max) : raised;
        const Number position = (limited - min) * scale;

        // A range that overflows or is not a number yields any position at all.
        return Smaller(Larger(Number{}, position), Broadcast<Number>(static_cast<T>(count)));
    }

    /// Whether a `Number` is a single number rather than a vector of them.
    template <class Number>
    static constexpr bool IsScalar = std::is_same_v<Number, T> || std::is_same_v<Number, double>;

    /// `value` in every lane of a `Number`, or `value` itself.
    template <class Number>
    static Number Broadcast(T value)
    {
        if constexpr (IsScalar<Number>)
        {
            return value;
        }
        else
        {
            Number lanes;
            for (std::size_t lane = 0; lane < sizeof(Number) / sizeof(lanes[0]); ++lane)
                lanes[lane] = value;
            return lanes;
        }
    }

    // std::max and std::min, and the same lane by lane for a vector: the first argument unless the second is greater
    // or smaller. The scalar form is theirs, references and all, as the compiler then keeps fewer copies.
    template <class Number>
    static decltype(auto) Larger(const Number& first, const Number& second)
    {
        if constexpr (IsScalar<Number>)
            return std::max(first, second);
        else
            return Number(first < second ? second : first);
    }
    template <class Number>
    static decltype(auto) Smaller(const Number& first, const Number& second)
    {
        if constexpr (IsScalar<Number>)
            return std::min(first, second);
        else
            return Number(second < first ? second : first);
    }

    void UpdateScale();
    void SetLeadingGuards(T value);
    void SetTrailingGuards(T value);

    int count = 0;
    std::vector<T> entries; // The samples between their guards.
    T min = 0;
    T max = 0;
    T scale = 0;
};

template <class T>
using TNearestTable = TLookupTable<T, TNearestInterpolator<T>>;

template <class T>
using TLinearTable = TLookupTable<T, TLinearInterpolator<T>>;

template <class T>
using TSplineTable = TLookupTable<T, TConstrainedSplineInterpolator<T>>;
} // namespace Nuvrel::Core
