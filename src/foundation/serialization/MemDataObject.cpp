#include "foundation/serialization/MemDataObject.h"

#include "foundation/serialization/ItemKeys.h"

#include <algorithm>

namespace Nuvrel::Serialization
{
namespace
{
constexpr const char* ItemsCountKey = "ItemsCount";
constexpr const char* NamePrefix = "ItemName";
constexpr const char* ValuePrefix = "Item";

/// So many unreadable items in a row mean a wrong count rather than damage. Without this limit a small document of
/// nested objects, each claiming millions of items, would keep the host busy for minutes.
constexpr int MaxFailuresInARow = 256;
} // namespace

bool CMemDataObject::RemoveValue(const char* name)
{
    values.erase(name);
    return true;
}

const IConstDataHolder* CMemDataObject::Find(const char* name) const
{
    const auto found = values.find(name);
    return found != values.end() ? found->second.get() : nullptr;
}

template <class Value>
bool CMemDataObject::Write(const char* name, bool (IDataHolder::*set)(Value), std::type_identity_t<Value> value)
{
    auto buffer = std::make_unique<CDataBuffer>();
    const bool written = std::invoke(set, *buffer, value);
    values.insert_or_assign(name, std::move(buffer));
    return written;
}

bool CMemDataObject::WriteObject(const char* name, const ISerialize& object)
{
    return Write(name, &IDataHolder::SetObject, object);
}

bool CMemDataObject::WriteData(const char* name, std::span<const std::byte> data)
{
    return Write(name, &IDataHolder::SetData, data);
}

bool CMemDataObject::WriteString(const char* name, const char* text)
{
    return Write(name, &IDataHolder::SetString, text);
}

bool CMemDataObject::WriteDouble(const char* name, double value)
{
    return Write(name, &IDataHolder::SetDouble, value);
}

bool CMemDataObject::WriteFloat(const char* name, float value)
{
    return Write(name, &IDataHolder::SetFloat, value);
}

bool CMemDataObject::WriteInt(const char* name, int value)
{
    return Write(name, &IDataHolder::SetInt, value);
}

bool CMemDataObject::WriteBool(const char* name, bool value)
{
    return Write(name, &IDataHolder::SetBool, value);
}

bool CMemDataObject::Serialize(IWriteDataStream& stream) const
{
    bool written = stream.WriteInt(ItemsCountKey, static_cast<int>(values.size()));
    int index = 0;
    for (const Core::CCharString& name : GetSortedNames())
    {
        written &= stream.WriteString(ItemKey(NamePrefix, index).c_str(), name.GetCString());
        written &= stream.WriteObject(ItemKey(ValuePrefix, index).c_str(), *values.at(name));
        ++index;
    }
    return written;
}

bool CMemDataObject::DeSerialize(const IReadDataStream& stream)
{
    // A difference speaks of the items by their place in the list that Serialize wrote.
    std::vector<Item> known = stream.IsIncremental() ? TakeSortedItems() : std::vector<Item>();
    Clear();

    const int knownCount = static_cast<int>(known.size());
    int count = knownCount;
    if ((!stream.ReadInt(ItemsCountKey, count) && !stream.IsIncremental()) || !IsValidStoredCount(count))
        return false;

    for (int index = 0; index < std::min(count, knownCount); ++index)
        UpdateItem(stream, index, std::move(known[index]));
    return ReadNewItems(stream, knownCount, count);
}

std::vector<Core::CCharString> CMemDataObject::GetSortedNames() const
{
    std::vector<Core::CCharString> names;
    names.reserve(values.size());
    for (const auto& [name, buffer] : values)
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

std::vector<CMemDataObject::Item> CMemDataObject::TakeSortedItems()
{
    std::vector<Item> items;
    for (const Core::CCharString& name : GetSortedNames())
        items.emplace_back(name, std::move(values.extract(name).mapped()));
    return items;
}

void CMemDataObject::UpdateItem(const IReadDataStream& stream, int index, Item item)
{
    stream.ReadString(ItemKey(NamePrefix, index).c_str(), item.first);
    stream.ReadObject(ItemKey(ValuePrefix, index).c_str(), *item.second);
    values.insert(std::move(item));
}

bool CMemDataObject::ReadNewItems(const IReadDataStream& stream, int first, int count)
{
    bool allRead = true;
    int failuresInARow = 0;
    for (int index = first; index < count && failuresInARow < MaxFailuresInARow; ++index)
    {
        Item item(Core::CCharString(), std::make_unique<CDataBuffer>());
        const bool read = stream.ReadString(ItemKey(NamePrefix, index).c_str(), item.first) &&
                          stream.ReadObject(ItemKey(ValuePrefix, index).c_str(), *item.second);
        if (read)
            values.insert(std::move(item));
        failuresInARow = read ? 0 : failuresInARow + 1;
        allRead &= read;
    }
    return allRead;
}
} // namespace Nuvrel::Serialization
