#pragma once

#include "foundation/serialization/StoredValue.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace Nuvrel::Serialization
{
/// The keys of a stored `TLookupTable`. The samples are one block of bytes as they lie in memory, without the guards.
namespace LookupTableKeys
{
inline constexpr const char* Min = "min";
inline constexpr const char* Max = "max";
inline constexpr const char* Count = "valuesCount";
inline constexpr const char* Values = "values";
} // namespace LookupTableKeys

/// Writes a `TLookupTable`, which it borrows.
template <class Table>
class TLookupTableSerializer final : public ISerialize
{
public:
    explicit TLookupTableSerializer(const Table& table) : table(table) {}

    bool Serialize(IWriteDataStream& stream) const override
    {
        bool written = WriteValue(stream, LookupTableKeys::Min, table.GetMin());
        written &= WriteValue(stream, LookupTableKeys::Max, table.GetMax());
        written &= stream.WriteInt(LookupTableKeys::Count, table.GetCount());
        written &= stream.WriteData(LookupTableKeys::Values, std::as_bytes(table.GetSamples()));
        return written;
    }

private:
    const Table& table;
};

/// Reads into a `TLookupTable`, which it borrows.
/// A count that the stored samples do not bear out fails the read and leaves the table's samples alone.
template <class Table>
class TLookupTableDeSerializer final : public IDeSerialize
{
public:
    explicit TLookupTableDeSerializer(Table& table) : table(table) {}

    bool DeSerialize(const IReadDataStream& stream) override
    {
        const bool hasRange = ReadRange(stream);
        return ReadSamples(stream) && hasRange;
    }

private:
    using Value = typename Table::Value;

    bool ReadRange(const IReadDataStream& stream)
    {
        Value min = table.GetMin();
        Value max = table.GetMax();
        bool read = ReadValueOr(stream, LookupTableKeys::Min, min, 0);
        read &= ReadValueOr(stream, LookupTableKeys::Max, max, 0);
        table.SetMin(min);
        table.SetMax(max);
        return read;
    }

    bool ReadSamples(const IReadDataStream& stream)
    {
        int count = table.GetCount();
        ReadValueOr(stream, LookupTableKeys::Count, count, 0);

        std::vector<std::byte> bytes;
        const bool hasSamples = stream.ReadData(LookupTableKeys::Values, bytes);
        if (!hasSamples && stream.IsIncremental())
        {
            return count == table.GetCount();
        }
        if (count < 0 || bytes.size() != static_cast<std::size_t>(count) * sizeof(Value))
        {
            return false;
        }
        table.SetCount(count);
        std::ranges::copy(bytes, std::as_writable_bytes(table.GetSamples()).begin());
        table.UpdateGuards();
        return hasSamples;
    }

    Table& table;
};
} // namespace Nuvrel::Serialization
