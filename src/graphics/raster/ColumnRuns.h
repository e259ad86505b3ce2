#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>

namespace Nuvrel::Graphics
{

/// Gathers the pixels of solid lines into one run for each of 64 neighbouring columns, and sets them in the order of
/// memory, a row at a time, once it has them.
///
/// A dense trace draws several lines into each column, which cover much the same pixels: a line from the least to the
/// greatest row of the column and the joins to the columns beside it. Set one line at a time, those pixels would be
/// set over and over, going down a column with a cache line for each. Here a run that overlaps or touches the run of
/// its column joins it, and one that stands apart is set at once. The gathered runs go to memory when a run comes for a
/// column that lies too far from them, and when the object is destroyed. All runs have the one colour, so the pixels
/// that end up set are those of the runs, whatever their order.
///
/// `Target` is a DirectPixelTarget of the rasteriser. Places are not checked: every run must lie within the target.
template <class Target>
class TColumnRuns
{
public:
    /// The target must outlive the runs.
    explicit TColumnRuns(const Target& target) : target(target) {}
    TColumnRuns(const TColumnRuns&) = delete;
    TColumnRuns& operator=(const TColumnRuns&) = delete;
    ~TColumnRuns() { Flush(); }

    /// The pixels of a column from `top` down to `bottom`, both included. Inlined, as lines hand over their runs one
    /// by one.
    [[gnu::always_inline]] void AddColumn(int column, int top, int bottom)
    {
        if (gathered == 0)
        {
            first = column - 1; // Leaves room for a join that comes back by a column.
        }
        else if (static_cast<unsigned>(column - first) >= width)
        {
            Flush();
            first = column > first ? column - 1 : column - (width - 2);
        }

        const int index = column - first;
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((gathered & bit) == 0)
        {
            gathered |= bit;
            tops[index] = top;
            bottoms[index] = bottom;
        }
        else if (top <= bottoms[index] + 1 && bottom + 1 >= tops[index])
        {
            tops[index] = std::min(tops[index], top);
            bottoms[index] = std::max(bottoms[index], bottom);
        }
        else
        {
            SetColumn(target, column, top, bottom);
        }
    }

    /// The pixels of a row from `left` rightwards, `count` of them. A long run is set at once, as it lies in memory
    /// in order already; a short one, such as a join between two columns, is gathered with them.
    void AddRow(int row, int left, int count)
    {
        if (count >= longRow)
        {
            SetRow(target, target.Locate(left, row), count);
            return;
        }
        for (int column = left; column < left + count; ++column)
        {
            AddColumn(column, row, row);
        }
    }

    /// Sets every gathered run, in stretches of neighbouring columns. A stretch ends before a column that would leave
    /// fewer than three quarters of the rows of its tallest run shared by all of them.
    void Flush()
    {
        // A copy that the compiler can keep in registers: the pixels are bytes, which may alias anything else.
        const Target memory = target;
        for (std::uint64_t left = gathered; left != 0;)
        {
            const int begin = std::countr_zero(left);
            int shareTop = tops[begin];
            int shareBottom = bottoms[begin];
            int tallest = shareBottom - shareTop;
            int end = begin + 1;
            for (; end < width && (left >> end) & 1; ++end)
            {
                const int top = std::max(shareTop, tops[end]);
                const int bottom = std::min(shareBottom, bottoms[end]);
                const int height = std::max(tallest, bottoms[end] - tops[end]);
                if ((bottom - top) * 4 < height * 3)
                {
                    break;
                }
                shareTop = top;
                shareBottom = bottom;
                tallest = height;
            }
            SetBand(memory, begin, end, INT_MIN, INT_MAX);
            left &= end < width ? ~((std::uint64_t{1} << end) - 1) : 0;
        }
        gathered = 0;
    }

private:
    using Place = typename Target::Place;

    /// Columns that are gathered together: the bits of the mask.
    static constexpr int width = 64;
    /// Runs along a row of at least this many pixels are set at once.
    static constexpr int longRow = 4;
    /// Fewer columns than this are set one column at a time.
    static constexpr int narrowestBand = 8;

    /// The pixels of the gathered runs of the columns from `begin` to before `end` that lie in the rows from `top` to
    /// `bottom`: those rows that all the columns cover a row at a time across them, and the others for each half of the
    /// columns in turn, down to a few columns, which are set one column at a time.
    void SetBand(const Target& memory, int begin, int end, int top, int bottom) const
    {
        if (top > bottom)
        {
            return;
        }
        if (end - begin < narrowestBand)
        {
            for (int index = begin; index < end; ++index)
            {
                SetColumn(memory, first + index, std::max(top, tops[index]), std::min(bottom, bottoms[index]));
            }
            return;
        }

        const int shareTop = std::max(top, *std::max_element(tops.begin() + begin, tops.begin() + end));
        const int shareBottom = std::min(bottom, *std::min_element(bottoms.begin() + begin, bottoms.begin() + end));
        const int middle = (begin + end) / 2;
        if (shareTop > shareBottom)
        {
            SetBand(memory, begin, middle, top, bottom);
            SetBand(memory, middle, end, top, bottom);
            return;
        }

        // Upwards, which is the order of memory in a DIB section, whose rows lie bottom-up: the processor fetches
        // ahead what comes next there, where the rows below each lie before the last.
        Place place = memory.Locate(first + begin, shareBottom);
        for (int row = shareBottom; row >= shareTop; --row, place = memory.Move(place, 0, -1))
        {
            SetRow(memory, place, end - begin);
        }
        SetBand(memory, begin, middle, top, shareTop - 1);
        SetBand(memory, middle, end, top, shareTop - 1);
        SetBand(memory, begin, middle, shareBottom + 1, bottom);
        SetBand(memory, middle, end, shareBottom + 1, bottom);
    }

    static void SetRow(const Target& memory, Place place, int count)
    {
        if constexpr (requires { memory.SetRowAt(place, count); })
        {
            memory.SetRowAt(place, count);
        }
        else
        {
            for (int pixel = 0; pixel < count; ++pixel, place = memory.Move(place, 1, 0))
            {
                memory.SetAt(place);
            }
        }
    }

    static void SetColumn(const Target& target, int column, int top, int bottom)
    {
        if (top > bottom)
        {
            return;
        }
        // A copy whose colour and row step stay in registers, as no pixel that is written can alias it. Upwards, in
        // the order of memory, as across a band.
        const Target memory = target;
        Place place = memory.Locate(column, bottom);
        for (int row = bottom; row >= top; --row, place = memory.Move(place, 0, -1))
        {
            memory.SetAt(place);
        }
    }

    const Target& target;
    int first = 0;               ///< The column of the lowest bit of the mask.
    std::uint64_t gathered = 0;  ///< A bit for each column that holds a run.
    std::array<int, width> tops; ///< Of each column's run, valid where its bit is set.
    std::array<int, width> bottoms;
};

} // namespace Nuvrel::Graphics
