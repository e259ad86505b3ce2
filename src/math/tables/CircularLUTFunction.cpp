#include "math/tables/CircularLUTFunction.h"

#include "foundation/runtime/StaticFactory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>

namespace Nuvrel::Math
{
namespace
{
constexpr const char* FunctionKey = "function";
constexpr const char* OffsetKey = "offset";
constexpr const char* CurrentIndexKey = "currentIndex";
constexpr const char* CountKey = "count";
constexpr const char* LimitKey = "limit";

/// Walks through a ring from its newest sample towards its oldest, once round at the most.
template <class Value>
class TBackwardWalk
{
public:
    TBackwardWalk(std::span<const Value> ring, int writePosition)
        : newer(ring.first(writePosition)), older(ring.subspan(writePosition)), olderStart(writePosition)
    {
    }

    bool IsExhausted() const { return newer.empty() && older.empty(); }

    /// The sample at which the walk stands, and the position that follows it.
    Value GetSample() const { return newer.empty() ? older.back() : newer.back(); }
    int GetNextPosition() const { return static_cast<int>(newer.empty() ? olderStart + older.size() : newer.size()); }

    template <class Condition>
    void SkipWhile(Condition condition)
    {
        DropLastWhile(newer, condition);
        if (newer.empty())
        {
            DropLastWhile(older, condition);
        }
    }

private:
    template <class Condition>
    static void DropLastWhile(std::span<const Value>& samples, Condition condition)
    {
        samples = {samples.begin(), std::find_if_not(samples.rbegin(), samples.rend(), condition).base()};
    }

    // What is left to visit, before and from the write position.
    std::span<const Value> newer;
    std::span<const Value> older;
    std::size_t olderStart;
};
} // namespace

template <class Table>
void TCircularLUTFunction<Table>::SetCount(int count)
{
    function.SetCount(count);
    for (int* position : {&offset, &currentIndex, &limit})
    {
        *position = IsValidPosition(*position) ? *position : 0;
    }
    recording = NewRecording();
}

template <class Table>
void TCircularLUTFunction<Table>::Clear()
{
    function.table.Clear();
    offset = currentIndex = limit = 0;
    recording = NewRecording();
}

template <class Table>
void TCircularLUTFunction<Table>::Write(std::span<const Value> samples)
{
    // Copied from pointer to pointer, which becomes one block copy: through the spans' iterators the compiler made a
    // loop of single samples, whose speed on the audio thread then hung on where the loop happened to lie in memory.
    const Value* next = samples.data();
    WriteRuns(static_cast<int>(samples.size()), [&next](std::span<Value> run) {
        std::copy_n(next, run.size(), run.data());
        next += run.size();
    });
}

template <class Table>
void TCircularLUTFunction<Table>::WriteZeros(int count)
{
    WriteRuns(count, [](std::span<Value> run) { std::ranges::fill(run, Value{0}); });
}

template <class Table>
void TCircularLUTFunction<Table>::CatchUpWith(const TCircularLUTFunction& source)
{
    const int count = source.GetCount();
    const std::int64_t missed = (source.turns - turns) * count + (source.currentIndex - currentIndex);
    if (recording != source.recording || count != GetCount() || missed < 0 || missed >= count)
    {
        *this = source;
        return;
    }

    const auto copyUpTo = [&](int end) {
        const auto samples = source.function.table.GetSamples().subspan(currentIndex, end - currentIndex);
        std::ranges::copy(samples, function.table.GetSamples().begin() + currentIndex);
        currentIndex = end;
    };
    if (turns != source.turns)
    {
        copyUpTo(count);
        StartNextTurn();
    }
    copyUpTo(source.currentIndex);

    function.table.CopyRangeFrom(source.function.table);
    offset = source.offset;
    limit = source.limit;
}

template <class Table>
bool TCircularLUTFunction<Table>::AssignFrom(const IFunction& source)
{
    const auto* ring = dynamic_cast<const TCircularLUTFunction*>(&source);
    if (!ring)
    {
        return false;
    }
    CatchUpWith(*ring);
    return true;
}

template <class Table>
void TCircularLUTFunction<Table>::FindTrigger(Value level, ETriggerDirection direction)
{
    TBackwardWalk<Value> walk(function.table.GetSamples(), currentIndex);
    if (walk.IsExhausted())
    {
        offset = limit = currentIndex;
        return;
    }
    if (const Value newest = walk.GetSample(); !(newest < level || newest > level))
    {
        offset = limit = 1;
        return;
    }

    // Back over the samples that still wait for the next crossing, then over those that followed the last one.
    if (direction == ETriggerDirection::Up)
    {
        walk.SkipWhile([level](Value sample) { return sample <= level; });
        walk.SkipWhile([level](Value sample) { return sample > level; });
    }
    else
    {
        walk.SkipWhile([level](Value sample) { return sample >= level; });
        walk.SkipWhile([level](Value sample) { return sample < level; });
    }
    offset = limit = walk.IsExhausted() ? currentIndex : walk.GetNextPosition();
}

// The compiler inlines these into both evaluations, so that many cost no call apiece.
template <class Table>
template <class Number>
inline auto TCircularLUTFunction<Table>::IsHidden(Number position) const
{
    const auto fromLimit = position >= static_cast<Value>(limit);
    const auto beforeOldest = position < static_cast<Value>(currentIndex);
    return limit > currentIndex ? fromLimit | beforeOldest : fromLimit & beforeOldest;
}

/// The position in the ring of the position `inTable` in the table, which has the precision of the samples.
template <class Table>
template <class Number>
inline Number TCircularLUTFunction<Table>::GetRingPosition(Number inTable) const
{
    const auto length = static_cast<Value>(function.table.GetCount());
    const Number position = inTable + static_cast<Value>(offset);
    return position >= length ? position - length : position;
}

/// The position in the table of `x`, found in double precision and then rounded once to that of the samples, so that
/// an argument that lies on a sample gives its position exactly: rounded to a `float` first, it could lie some
/// thousandths of a step beside it in a ring of a second, and read the curve between two samples.
template <class Table>
inline auto TCircularLUTFunction<Table>::FindPosition(double x) const -> Value
{
    return static_cast<Value>(function.table.GetPrecisePosition(x));
}

/// The same for a vector of arguments from `x` on, two at a time.
template <class Table>
inline auto TCircularLUTFunction<Table>::FindPositions(const double* x) const -> Vector
{
    return FindPositions(x, [this](auto arguments) { return function.table.GetPrecisePosition(arguments); });
}

/// The positions that `find` gives for a vector of arguments from `x` on, in the precision of the samples. It takes
/// and gives a pair of doubles.
template <class Table>
template <class Find>
inline auto TCircularLUTFunction<Table>::FindPositions(const double* x, Find find) const -> Vector
{
    using Pair [[gnu::vector_size(16)]] = double;
    const auto findPair = [x, find](int first) {
        Pair arguments;
        std::memcpy(&arguments, x + first, sizeof(arguments));
        return find(arguments);
    };
    if constexpr (lanes == 2)
        return findPair(0);
    else
    {
        using Half [[gnu::vector_size(8)]] = Value;
        return __builtin_shufflevector(__builtin_convertvector(findPair(0), Half),
                                       __builtin_convertvector(findPair(2), Half), 0, 1, 2, 3);
    }
}

template <class Table>
double TCircularLUTFunction<Table>::GetValue(double x) const
{
    const Table& table = function.table;
    if (table.GetCount() == 0)
    {
        return 0;
    }
    const Value position = GetRingPosition(FindPosition(x));
    return IsHidden(position) ? table[currentIndex] : table.GetValueAtPosition(position);
}

template <class Table>
bool TCircularLUTFunction<Table>::ReadConsecutiveSamples(std::span<double> block) const
{
    // The positions are found in the table exactly as the general read finds them, and only compared with those
    // expected: a plot that reads one position for each sample then costs one pass over its arguments and a copy.
    const Value start = GetRingPosition(FindPosition(block[0]));
    const auto first = static_cast<int>(start);
    const int size = static_cast<int>(block.size());
    const int end = first + size;
    // Beyond the precision of the samples' type, a position or its sum with the offset may equal the one expected
    // and still read another.
    constexpr std::int64_t exactPositions = std::int64_t{1} << (std::numeric_limits<Value>::digits - 1);
    if (static_cast<Value>(first) != start || end > GetCount() || GetCount() > exactPositions)
        return false;

    // None of the samples may be hidden, and all must lie on the same side of the start of the view, so that their
    // positions in the table follow each other as well.
    const bool visible = limit == currentIndex  ? true
                         : limit < currentIndex ? end <= limit || first >= currentIndex
                                                : first >= currentIndex && end <= limit;
    if (!visible || (first < offset && end > offset))
        return false;
    const int firstInTable = first >= offset ? first - offset : first + GetCount() - offset;

    using MaskLane = std::conditional_t<sizeof(Value) == sizeof(std::int32_t), std::int32_t, std::int64_t>;
    using Mask [[gnu::vector_size(16)]] = MaskLane;
    const auto anyLane = [](Mask flags) {
        bool any = false;
        for (int lane = 0; lane < lanes; ++lane)
            any = any || flags[lane] != 0;
        return any;
    };
    const int whole = size - size % lanes;
    // The lanes are looked at once at the end, and after the first vector, where most other blocks already differ.
    const auto landsOnSamples = [&](auto find) {
        Vector expected;
        for (int lane = 0; lane < lanes; ++lane)
            expected[lane] = static_cast<Value>(firstInTable + lane);
        Mask wrong{};
        for (int index = 0; index < whole; index += lanes)
        {
            wrong |= FindPositions(block.data() + index, find) != expected;
            if (index == 0 && anyLane(wrong))
                return false;
            expected += static_cast<Value>(lanes);
        }
        return !anyLane(wrong);
    };
    const Table& table = function.table;
    if (table.HasRisingRange())
    {
        // Without the limits, and with only the arguments beyond the maximum to look for: there the limited position
        // may lie between the last two samples where the unlimited one lands on the last. Below the minimum both
        // land on the first sample, or the unlimited one on none. NaN lands on none.
        using Pair [[gnu::vector_size(16)]] = double;
        using PairMask [[gnu::vector_size(16)]] = std::int64_t;
        const double max = table.GetMax();
        PairMask beyond{};
        const bool found = landsOnSamples([&table, &beyond, max](Pair arguments) {
            beyond |= arguments > max;
            return table.GetPositionInRange(arguments);
        });
        if (!found || (beyond[0] | beyond[1]) != 0)
            return false;
    }
    else if (!landsOnSamples([&table](auto arguments) { return table.GetPrecisePosition(arguments); }))
        return false;
    for (int index = whole; index < size; ++index)
    {
        if (FindPosition(block[index]) != static_cast<Value>(firstInTable + index))
            return false;
    }
    return Table::Interpolation::CopyOwnSamples(function.table.GetEntries(), first, block);
}

template <class Table>
void TCircularLUTFunction<Table>::GetValues(std::span<double> arguments) const
{
    const Table& table = function.table;
    if (table.GetCount() == 0)
    {
        std::ranges::fill(arguments, 0.0);
        return;
    }

    // The positions of a block are found a vector at a time, and the spline reads them all at once. A hidden
    // position is read as any other and then gives way to the oldest sample; a block of them only is not read.
    using MaskLane = std::conditional_t<sizeof(Value) == sizeof(std::int32_t), std::int32_t, std::int64_t>;
    using Mask [[gnu::vector_size(16)]] = MaskLane;
    constexpr std::size_t blockSize = 256;
    const bool hides = limit != currentIndex;
    const double oldest = table[currentIndex];
    for (std::size_t first = 0; first < arguments.size(); first += blockSize)
    {
        const std::span<double> block = arguments.subspan(first, std::min(blockSize, arguments.size() - first));
        if (ReadConsecutiveSamples(block))
            continue;
        const std::size_t whole = block.size() - block.size() % lanes;
        std::array<Value, blockSize> positions;
        std::array<MaskLane, blockSize> hidden;
        Mask someHidden{};
        Mask allHidden = ~Mask{};
        for (std::size_t index = 0; index < whole; index += lanes)
        {
            const Vector position = GetRingPosition(FindPositions(block.data() + index));
            std::memcpy(positions.data() + index, &position, sizeof(position));
            if (hides)
            {
                const auto hiddenLanes = std::bit_cast<Mask>(IsHidden(position));
                std::memcpy(hidden.data() + index, &hiddenLanes, sizeof(hiddenLanes));
                someHidden |= hiddenLanes;
                allHidden &= hiddenLanes;
            }
        }
        for (std::size_t index = whole; index < block.size(); ++index)
        {
            positions[index] = GetRingPosition(FindPosition(block[index]));
            hidden[index] = hides && IsHidden(positions[index]) ? -1 : 0;
            someHidden[0] |= hidden[index];
            allHidden[0] &= hidden[index];
        }

        bool anyHidden = false;
        bool everyHidden = hides;
        for (std::size_t lane = 0; lane < lanes; ++lane)
        {
            anyHidden = anyHidden || someHidden[lane] != 0;
            everyHidden = everyHidden && allHidden[lane] != 0;
        }
        if (everyHidden)
        {
            std::ranges::fill(block, oldest);
            continue;
        }
        Table::Interpolation::InterpolateEach(table.GetEntries(), std::span(positions).first(block.size()), block);
        if (anyHidden)
        {
            for (std::size_t index = 0; index < block.size(); ++index)
            {
                block[index] = hidden[index] != 0 ? oldest : block[index];
            }
        }
    }
}

template <class Table>
bool TCircularLUTFunction<Table>::Serialize(Serialization::IWriteDataStream& stream) const
{
    bool written = stream.WriteObject(FunctionKey, function);
    written &= stream.WriteInt(OffsetKey, offset);
    written &= stream.WriteInt(CurrentIndexKey, currentIndex);
    written &= stream.WriteInt(CountKey, GetCount());
    written &= stream.WriteInt(LimitKey, limit);
    return written;
}

template <class Table>
bool TCircularLUTFunction<Table>::DeSerialize(const Serialization::IReadDataStream& stream)
{
    int count = GetCount();
    bool read = stream.ReadObject(FunctionKey, function);
    read &= stream.ReadInt(OffsetKey, offset);
    read &= stream.ReadInt(CurrentIndexKey, currentIndex);
    read &= stream.ReadInt(CountKey, count);
    read &= stream.ReadInt(LimitKey, limit);
    recording = NewRecording();

    if (count != GetCount() || !IsValidPosition(offset) || !IsValidPosition(currentIndex) || !IsValidPosition(limit))
    {
        offset = currentIndex = limit = 0;
        return false;
    }
    return read || stream.IsIncremental();
}

template <class Table>
std::uint64_t TCircularLUTFunction<Table>::NewRecording()
{
    static std::atomic<std::uint64_t> recordings{0};
    return ++recordings;
}

/// Advances by `count` samples, handing `fillRun` each stretch of them that lies together in the storage.
template <class Table>
template <class FillRun>
void TCircularLUTFunction<Table>::WriteRuns(int count, FillRun fillRun)
{
    for (int remaining = count; remaining > 0 && GetCount() > 0;)
    {
        const int length = std::min(remaining, GetCount() - currentIndex);
        fillRun(function.table.GetSamples().subspan(currentIndex, length));
        remaining -= length;
        currentIndex += length;
        if (currentIndex == GetCount())
        {
            StartNextTurn();
        }
    }
}

template <class Table>
void TCircularLUTFunction<Table>::StartNextTurn()
{
    function.table.UpdateTrailingGuards();
    currentIndex = 0;
    ++turns;
}

template class TCircularLUTFunction<Core::TSplineTable<float>>;
template class TCircularLUTFunction<Core::TSplineTable<double>>;

const Runtime::TStaticFactories<IFunction, TCircularLUTFunction<Core::TSplineTable<float>>,
                                TCircularLUTFunction<Core::TSplineTable<double>>>
    circularFunctionFactories;
} // namespace Nuvrel::Math
