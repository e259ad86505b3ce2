#include "foundation/serialization/NamedAttributesSerializer.h"

#include "foundation/serialization/SerializableNamedValue.h"
#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/StdContainerSerializer.h"

#include <list>

namespace Nuvrel::Serialization
{
namespace
{
constexpr const char* ListKey = "namedValues";
constexpr const char* ItemPrefix = "item";

using Item = TSerializableNamedValue<Core::CCharString>;

std::list<Item> ListByName(const Containers::IConstNamedAttributes& attributes)
{
    std::list<Item> items;
    ForEachAttribute(attributes, [&items](const char* name, const char* value) { items.emplace_back(name, value); });
    items.sort([](const Item& left, const Item& right) { return left.name.IsLess(right.name); });
    return items;
}
} // namespace

bool CNamedAttributesSerializer::Serialize(IWriteDataStream& stream) const
{
    const std::list<Item> items = ListByName(attributes);
    return stream.WriteObject(ListKey, TStdContainerSerializer(items, ItemPrefix));
}

bool CNamedAttributesDeSerializer::DeSerialize(const IReadDataStream& stream)
{
    // A difference speaks of the items by their place in the sorted list.
    std::list<Item> items = stream.IsIncremental() ? ListByName(attributes) : std::list<Item>();
    const bool read = ReadObject(stream, ListKey, TStdContainerDeSerializer(items, ItemPrefix));

    attributes.Clear();
    if (!read && !stream.IsIncremental())
        return false;

    for (const Item& item : items)
        attributes.SetAttribute(item.name.GetCString(), item.value.GetCString());
    return true;
}
} // namespace Nuvrel::Serialization
