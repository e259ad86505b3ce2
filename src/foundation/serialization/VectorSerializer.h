#pragma once

#include "foundation/serialization/ItemKeys.h"
#include "foundation/serialization/StoredValue.h"

#include <ranges>

/// The adapters of this header store a vector as its count and one value per item, under the keys of `ItemKeys.h`.
/// The vector is a `TDynamicVector` or a `std::vector` of anything that `WriteValue` and `ReadValue` accept.
/// An adapter borrows both the vector and the prefix.
namespace Nuvrel::Serialization
{
/// Writes the count and the items of a vector, or of any other sized range.
template <class Vector>
class TVectorSerializer : public ISerialize
{
public:
    TVectorSerializer(const Vector& items, const char* prefix) : items(items), prefix(prefix) {}

    bool Serialize(IWriteDataStream& stream) const override
    {
        bool written = stream.WriteInt(CountKey(prefix).c_str(), static_cast<int>(std::ranges::distance(items)));
        int index = 0;
        for (const auto& item : items)
        {
            written &= WriteValue(stream, ItemKey(prefix, index++).c_str(), item);
        }
        return written;
    }

private:
    const Vector& items;
    const char* prefix;
};

/// Reads the items of a vector that already has the right size; the stored count is not looked at.
template <class Vector>
class TVectorDeSerializer : public IDeSerialize
{
public:
    TVectorDeSerializer(Vector& items, const char* prefix) : items(items), prefix(prefix) {}

    bool DeSerialize(const IReadDataStream& stream) override
    {
        bool read = true;
        int index = 0;
        for (auto& item : items)
        {
            read &= ReadValue(stream, ItemKey(prefix, index++).c_str(), item);
        }
        return read || stream.IsIncremental();
    }

protected:
    Vector& items;
    const char* prefix;
};

/// Resizes a vector to the stored count and reads its items. An invalid count fails and leaves the vector alone.
///
/// A missing count fails as well, even on an incremental stream, where the current items are still updated.
/// The owner of the vector decides whether that matters.
template <class Vector>
class TDynamicVectorDeSerializer final : public TVectorDeSerializer<Vector>
{
public:
    TDynamicVectorDeSerializer(Vector& items, const char* prefix) : TVectorDeSerializer<Vector>(items, prefix) {}

    bool DeSerialize(const IReadDataStream& stream) override
    {
        int count = -1; // A malformed count leaves it invalid.
        if (!stream.ReadInt(CountKey(this->prefix).c_str(), count))
        {
            if (stream.IsIncremental())
            {
                TVectorDeSerializer<Vector>::DeSerialize(stream);
            }
            return false;
        }
        if (!IsValidStoredCount(count))
        {
            return false;
        }
        Resize(count);
        return TVectorDeSerializer<Vector>::DeSerialize(stream);
    }

private:
    void Resize(int count)
    {
        if constexpr (requires { this->items.SetCount(count, true); })
        {
            this->items.SetCount(count, true);
        }
        else
        {
            this->items.resize(static_cast<std::size_t>(count));
        }
    }
};
} // namespace Nuvrel::Serialization
