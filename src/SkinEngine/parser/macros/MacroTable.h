#pragma once

#include "foundation/containers/NameMap.h"
#include "foundation/serialization/ItemKeys.h"
#include "foundation/serialization/SerializableNamedValue.h"
#include "foundation/serialization/SerializerFunction.h"

#include <map>
#include <memory>

namespace Nuvrel::AppEngine
{
/// Owns definitions or templates, finds them by name in constant time, and stores them as a list in name order.
template <class Macro>
class TMacroTable
{
public:
    /// Null if there is none.
    [[nodiscard]] Macro* Find(const char* name) const
    {
        const auto found = macros.find(name);
        return found != macros.end() ? found->second.get() : nullptr;
    }

    /// Replaces any other of that name.
    Macro& Add(const char* name, std::unique_ptr<Macro> macro)
    {
        return *macros.insert_or_assign(name, std::move(macro)).first->second;
    }

    /// Null if there is none.
    std::unique_ptr<Macro> Remove(const char* name)
    {
        auto removed = macros.extract(name);
        return removed ? std::move(removed.mapped()) : nullptr;
    }

    void Clear() { macros.clear(); }

    /// Stops at the first failure.
    bool Write(Serialization::IWriteDataStream& stream) const
    {
        std::map<Core::CCharString, const Macro*> sorted;
        for (const auto& [name, macro] : macros)
            sorted.emplace(name, macro.get());

        bool written = stream.WriteInt(CountKey, static_cast<int>(sorted.size()));
        int index = 0;
        for (const auto& [name, macro] : sorted)
            written = written && WriteItem(stream, index++, name, *macro);
        return written;
    }

    /// Replaces the content by the macros that come before the first failure.
    bool Read(const Serialization::IReadDataStream& stream)
    {
        Clear();
        int count = -1;
        if (!stream.ReadInt(CountKey, count) || !Serialization::IsValidStoredCount(count))
            return false;

        for (int index = 0; index < count; ++index)
        {
            Serialization::TSerializableNamedPointer<Macro> item;
            if (!stream.ReadObject(Serialization::ItemKey(ItemPrefix, index).c_str(), item))
                return false;
            Add(item.name.GetCString(), std::move(item.value));
        }
        return true;
    }

private:
    static constexpr const char* CountKey = "itemsCount";
    static constexpr const char* ItemPrefix = "item";

    static bool WriteItem(Serialization::IWriteDataStream& stream, int index, const Core::CCharString& name,
                          const Macro& macro)
    {
        const Serialization::TSerializerFunction item([&](Serialization::IWriteDataStream& fields) {
            return fields.WriteString("name", name.GetCString()) && fields.WriteObject("value", macro);
        });
        return stream.WriteObject(Serialization::ItemKey(ItemPrefix, index).c_str(), item);
    }

    Containers::TNameMap<std::unique_ptr<Macro>> macros;
};
} // namespace Nuvrel::AppEngine
