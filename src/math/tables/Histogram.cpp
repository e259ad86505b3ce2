#include "math/tables/Histogram.h"

#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Nuvrel::Math
{
namespace
{
/// In a loop of a fixed length, the compiler finds the bins of several values at once.
constexpr std::size_t GroupSize = 16;
constexpr int MaxBatchSize = 256;
} // namespace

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
    // A batch must not outrun the window, or some of its own values would have to expire. Nor may the window outrun
    // the ring, which a batch reads before it writes: a length that does so is counted one value at a time.
    const int batchLength = length < window.GetCount() ? length : 0;
    const auto longestBatch = static_cast<std::size_t>(std::clamp(batchLength, 0, MaxBatchSize));
    while (const std::size_t size = std::min(values.size(), longestBatch) / GroupSize * GroupSize)
    {
        AddBatch(values.first(size));
        values = values.subspan(size);
    }
    for (const Value value : values)
    {
        AddValue(value);
    }
}

/// Takes whole groups of values through one step after the other, which leaves only the counting to be done singly.
template <class Table>
void THistogram<Table>::AddBatch(std::span<const Value> values)
{
    const std::size_t size = values.size();
    std::array<int, MaxBatchSize> bins;
    for (std::size_t group = 0; group < size; group += GroupSize)
    {
        for (std::size_t member = 0; member < GroupSize; ++member)
        {
            bins[group + member] = FindBin(values[group + member]);
        }
    }

    std::array<int, MaxBatchSize> expired;
    window.CopyDelayed(length, std::span(expired).first(size));
    window.Push(std::span(bins).first(size));
#pragma GCC unroll 4
    for (std::size_t index = 0; index < size; ++index)
    {
        Exchange(expired[index], bins[index]);
    }
}

template <class Table>
void THistogram<Table>::UpdateScale()
{
    const auto bins = scaled.bins.table.GetSamples();
    // In order, so that a bin that is not a number never wins the comparison.
    const Value fullest = std::accumulate(bins.begin(), bins.end(), Value{0},
                                          [](Value most, Value bin) { return bin > most ? bin : most; });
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
