/*
 * Keeps the samples of a lookup table, the guards around them, its range and its scale in step.
 * Samples and guards share one vector, so a resize moves the border between them. Each change of
 * the count or the range leads to a new scale, so that a lookup multiplies instead of dividing.
 * Filling and replacing the samples also refresh the guards; resizing alone does not.
 */
#include "math/tables/LookupTable.h"

namespace Nuvrel::Core
{
template <class T, class Interpolator>
TLookupTable<T, Interpolator>::TLookupTable(int count, Generator generator, T min, T max)
{
    SetCount(count);
    if (generator)
    {
        Fill(min, max, generator);
    }
    else
    {
        SetMin(min);
        SetMax(max);
    }
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::SetCount(int newCount)
{
    const int sampleCount = std::max(newCount, 0);
    // The old trailing guards become samples when the table grows: in a linear table going from 3
    // samples to 5, the former guard is now sample 3.
    entries.resize(static_cast<std::size_t>(sampleCount) + Interpolator::LeadingGuards + Interpolator::TrailingGuards);
    count = sampleCount;
    UpdateScale();
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::SetMin(T value)
{
    min = value;
    UpdateScale();
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::SetMax(T value)
{
    max = value;
    UpdateScale();
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::CopyRangeFrom(const TLookupTable& other)
{
    min = other.min;
    max = other.max;
    // Copied without a division; it contains the count, hence the need for equal counts.
    scale = other.scale;
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::Fill(T newMin, T newMax, Generator generator)
{
    min = newMin;
    max = newMax;
    UpdateScale();

    // A single sample would divide by 0; with step 0 it is taken at the minimum. Five samples over
    // 0 to 10 give step 0.25, and index 2 lands on 5.
    const T step = count > 1 ? 1 / static_cast<T>(count - 1) : 0;
    for (int index = 0; index < count; ++index)
    {
        (*this)[index] = generator((max - min) * static_cast<T>(index) * step + min);
    }
    // Taken from the exact ends of the range, so with one sample the trailing guards can differ
    // from it.
    SetLeadingGuards(generator(min));
    SetTrailingGuards(generator(max));
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::SetValues(std::span<const T> samples)
{
    SetCount(static_cast<int>(samples.size()));
    std::ranges::copy(samples, GetSamples().begin());
    UpdateGuards();
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::Clear()
{
    std::ranges::fill(entries, T{0});
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::UpdateGuards()
{
    SetLeadingGuards(count > 0 ? GetSamples().front() : 0);
    UpdateTrailingGuards();
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::UpdateTrailingGuards()
{
    SetTrailingGuards(count > 0 ? GetSamples().back() : 0);
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::UpdateScale()
{
    // Five samples over 0 to 2 give 4 / 2 = 2 steps per unit. One sample gives 0, and an empty
    // table over a rising range a negative scale.
    if (max != min)
    {
        scale = static_cast<T>(count - 1) / (max - min);
    }
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::SetLeadingGuards(T value)
{
    std::ranges::fill(std::span(entries).first(Interpolator::LeadingGuards), value);
}

template <class T, class Interpolator>
void TLookupTable<T, Interpolator>::SetTrailingGuards(T value)
{
    std::ranges::fill(std::span(entries).last(Interpolator::TrailingGuards), value);
}

template class TLookupTable<float, TNearestInterpolator<float>>;
template class TLookupTable<float, TLinearInterpolator<float>>;
template class TLookupTable<float, TConstrainedSplineInterpolator<float>>;
template class TLookupTable<double, TNearestInterpolator<double>>;
template class TLookupTable<double, TLinearInterpolator<double>>;
template class TLookupTable<double, TConstrainedSplineInterpolator<double>>;
} // namespace Nuvrel::Core
