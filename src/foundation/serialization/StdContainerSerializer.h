#pragma once

#include "foundation/serialization/VectorSerializer.h"

#include <iterator>
#include <utility>

namespace Nuvrel::Serialization
{
/// Writes a standard list or vector, in the same form as `TVectorSerializer`. It borrows the list and the prefix.
template <class List>
class TStdContainerSerializer final : public TVectorSerializer<List>
{
public:
    TStdContainerSerializer(const List& items, const char* prefix) : TVectorSerializer<List>(items, prefix) {}
};

/// Reads a standard list or vector: existing elements are updated in place, missing ones appended and surplus ones
/// erased. It borrows the list and the prefix.
///
/// On a complete stream nothing is appended after the first failure, and a missing count leaves the list alone.
/// An incremental stream may omit the count and any element. An invalid count fails on both.
template <class List>
class TStdContainerDeSerializer final : public IDeSerialize
{
public:
    TStdContainerDeSerializer(List& items, const char* prefix) : items(items), prefix(prefix) {}

    bool DeSerialize(const IReadDataStream& stream) override
    {
        const bool incremental = stream.IsIncremental();
        int count = incremental ? GetCount() : -1; // A missing or malformed count leaves this value.
        stream.ReadInt(CountKey(prefix).c_str(), count);
        if (!IsValidStoredCount(count))
        {
            return false;
        }
        if (count < GetCount())
        {
            items.erase(std::next(items.begin(), count), items.end());
        }
        return TVectorDeSerializer<List>(items, prefix).DeSerialize(stream) && AppendUpTo(count, stream);
    }

private:
    int GetCount() const { return static_cast<int>(items.size()); }

    bool AppendUpTo(int count, const IReadDataStream& stream)
    {
        for (int index = GetCount(); index < count; ++index)
        {
            typename List::value_type item{};
            if (!ReadValue(stream, ItemKey(prefix, index).c_str(), item) && !stream.IsIncremental())
            {
                return false;
            }
            items.push_back(std::move(item));
        }
        return true;
    }

    List& items;
    const char* prefix;
};
} // namespace Nuvrel::Serialization
