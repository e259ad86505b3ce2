#include "math/tables/Histogram.h"

#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <array>

namespace Nuvrel::Math
{
template <class Table>
THistogram<Table>::THistogram()
{
    ClearWindow();
}

template <class Table>
void THistogram<Table>::SetCount(int count)
{
    scaled.bins.SetCount(count);
    scaled.bins.table.Clear();
}

template <class Table>
int THistogram<Table>::SetWindowSize(int size)
{
    window.SetCount(Core::SaturatingAdd(size, 1));
    ClearWindow();
    return window.GetCount();
}

template <class Table>
void THistogram<Table>::Clear()
{
    scaled.bins.table.Clear();
    ClearWindow();
}

template <class Table>
void THistogram<Table>::AddValues(std::span<const Value> values)
{
    // Finding the bins apart from counting, in batches of a fixed size, lets the compiler find several at once.
    constexpr std::size_t batchSize = 16;
    for (; values.size() >= batchSize; values = values.subspan(batchSize))
    {
        std::array<int, batchSize> bins;
        for (std::size_t index = 0; index < batchSize; ++index)
        {
            bins[index] = FindBin(values[index]);
        }
        for (const int bin : bins)
        {
            AddIndex(bin);
        }
    }
    for (const Value value : values)
    {
        AddValue(value);
    }
}

template <class Table>
void THistogram<Table>::UpdateScale()
{
    Value fullest = 0;
    for (const Value bin : scaled.bins.table.GetSamples())
    {
        fullest = std::max(fullest, bin);
    }
    scaled.scale.SetValue(fullest > 0 ? 1 / fullest : 0);
}

template <class Table>
void THistogram<Table>::ClearWindow()
{
    const int size = window.GetCount();
    for (int position = 0; position < size; ++position)
    {
        window[position] = NoBin;
    }
}

template class THistogram<CScaledLUTFunction::Table>;
} // namespace Nuvrel::Math
