#pragma once

#include "math/tables/LUTFunction.h"

#include <cstdint>
#include <span>

namespace Nuvrel::Math
{
/// Which way a signal must pass the level of a trigger.
enum class ETriggerDirection
{
    Up = 0,
    Down = 1,
};

/// A curve over a ring of samples that a writer fills continuously: the capture of an oscilloscope.
/// It exists over `Core::TSplineTable<float>` and `Core::TSplineTable<double>`.
///
/// The range of the table shows one turn of the ring, starting at `offset`. The spline does not wrap: at the two ends
/// of the storage it leans on the guards.
///
/// Only `SetCount`, reading a stream and a copy that must grow allocate; all else suits the audio thread.
template <class Table>
class TCircularLUTFunction final : public TBaseFunction<TCircularLUTFunction<Table>, IFunction>,
                                   public virtual Containers::ICount
{
public:
    using Value = typename Table::Value;

    static constexpr const char* ClassId = TableClassIds::Circular<Table>;

    explicit TCircularLUTFunction(int count = 0, typename Table::Generator generator = nullptr, Value min = 0,
                                  Value max = 0)
        : function(count, generator, min, max)
    {
    }

    int GetCount() const override { return function.GetCount(); }

    /// Keeps the leading samples, and those of the three positions that still lie in the ring; the others become 0.
    void SetCount(int count) override;

    /// Starts afresh: every sample and all three positions become 0.
    void Clear();

    /// Overwrites the oldest sample.
    void Write(Value sample)
    {
        function.table[currentIndex] = sample;
        if (++currentIndex >= function.GetCount())
        {
            StartNextTurn();
        }
    }

    /// As one call for each sample, but much faster.
    void Write(std::span<const Value> samples);

    /// As `count` calls of `Write` with 0.
    void WriteZeros(int count);

    /// Makes this ring equal to `source` by copying only the samples that it has missed.
    ///
    /// All are copied unless this ring is a copy of `source` that nobody has written to, and `source` has not been
    /// cleared, resized or read since. Samples that were changed through `function` may go unnoticed.
    void CatchUpWith(const TCircularLUTFunction& source);

    /// Catches up with a ring of this same class, and declines any other function.
    bool AssignFrom(const IFunction& source) override;

    /// Ends the view at the most recent crossing of `level`: the end of the range reads the last sample before it.
    /// Without a crossing in the ring, the view ends at the newest sample.
    ///
    /// A newest sample that is neither above nor below the level ends the view at the first sample of the storage.
    void FindTrigger(Value level, ETriggerDirection direction);

    double GetValue(double x) const override;
    void GetValues(std::span<double> arguments) const override;

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// Stored positions or a stored count that do not fit the table fail the read and set the positions to 0.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    /// The ring, and the range of x that shows it.
    TLUTFunction<Table> function;

    /// The position that the start of the range reads. Like the two below, it lies from 0 up to the count itself.
    int offset = 0;

    /// The position of the oldest sample, which is written next.
    int currentIndex = 0;

    /// The positions from here round to `currentIndex` are hidden and read as the oldest sample.
    /// Nothing is hidden while the two are equal.
    int limit = 0;

private:
    static std::uint64_t NewRecording();

    template <class FillRun>
    void WriteRuns(int count, FillRun fillRun);

    void StartNextTurn();
    bool IsValidPosition(int position) const { return position >= 0 && position <= GetCount(); }

    /// The samples that fill 16 bytes, whose positions are found together.
    using Vector [[gnu::vector_size(16)]] = Value;
    static constexpr int lanes = sizeof(Vector) / sizeof(Value);

    // Both evaluations share these, whose `Number` is `Value` or a `Vector`.
    Value FindPosition(double x) const;
    Vector FindPositions(const double* x) const;
    template <class Find>
    Vector FindPositions(const double* x, Find find) const;
    template <class Number>
    Number GetRingPosition(Number inTable) const;
    template <class Number>
    auto IsHidden(Number position) const;

    /// Reads a block whose arguments all land on consecutive samples in the storage, none of them hidden, as the
    /// samples themselves; false, having written nothing, for any other block.
    bool ReadConsecutiveSamples(std::span<double> block) const;

    /// Names one unbroken run of writes. No other ring has the same number, except a copy.
    std::uint64_t recording = NewRecording();

    /// How often the writer has gone round. With `currentIndex`, it tells a copy how far it has fallen behind.
    std::int64_t turns = 0;
};
} // namespace Nuvrel::Math
