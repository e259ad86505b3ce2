#pragma once

#include "foundation/containers/CircularBuffer.h"
#include "math/tables/ScaledLUTFunction.h"

#include <span>

namespace Nuvrel::Math
{
/// Counts how often the most recent values of a stream fell into each of a number of equal bins.
/// It exists over `Core::TNearestTable<float>`.
///
/// The owner gives `scaled.bins.table` its range, sizes the bins and the window, and sets `length`. After that
/// nothing allocates. There is no lock: readers on other threads get a copy of `scaled`.
template <class Table>
class THistogram final : public virtual Containers::ICount
{
public:
    using Value = typename Table::Value;

    /// No bins, and counting disabled.
    THistogram();

    /// The count of bins.
    int GetCount() const override { return scaled.bins.GetCount(); }

    /// Empties the bins but not the window, which still names the old ones: call `Clear` unless it was empty.
    void SetCount(int count) override;

    /// Makes room for a `length` of up to `size`, and returns the size of the ring, which is larger.
    /// Empties the window but not the bins, whose counts then stay until `Clear`.
    int SetWindowSize(int size);

    /// Forgets every value.
    void Clear();

    /// Counts a value in the bin nearest to it; NaN goes to the first bin. There must be at least one.
    void AddValue(Value value) { AddIndex(FindBin(value)); }

    /// As one `AddValue` for each value, but faster.
    void AddValues(std::span<const Value> values);

    /// Counts a value in an existing bin, and takes back the one that leaves the window.
    void AddIndex(int bin)
    {
        if (length == 0)
        {
            return;
        }
        Exchange(window.GetDelayed(length), bin);
        window.Push(bin);
    }

    /// Scales the curve so that the fullest bin reads 1. While nothing is counted, it reads 0.
    void UpdateScale();

    /// `scaled.product` is the curve of the histogram.
    CScaledLUTFunction scaled;

    /// The bins of the most recent values.
    Core::TCircularBuffer<int> window;

    /// The newest value and this many before it are counted; 0 disables counting.
    int length = 0;

private:
    static constexpr int NoBin = -1;

    int FindBin(Value value) const
    {
        const Table& bins = scaled.bins.table;
        return Core::TNearestInterpolator<Value>::GetIndex(bins.GetPosition(value), bins.GetCount());
    }

    /// Moves one count from a bin, which may be `NoBin`, to another.
    void Exchange(int expired, int bin)
    {
        // A quiet signal stays in one bin. Reading both counts before writing either makes a sample wait for that bin
        // once, not twice. The table avoids a branch on the two bins being one, which noise would defeat.
        static constexpr Value gain[] = {0, 1};
        Table& bins = scaled.bins.table;
        const Value newCount = bins[bin] + gain[bin != expired];
        if (expired != NoBin)
        {
            bins[expired] -= 1;
        }
        bins[bin] = newCount;
    }

    void AddBatch(std::span<const Value> values);
    void ClearWindow();
};
} // namespace Nuvrel::Math
