#pragma once

#include "foundation/containers/NameMap.h"
#include "foundation/serialization/BaseMemDataObject.h"
#include "foundation/serialization/DataBuffer.h"

#include <memory>
#include <utility>
#include <vector>

namespace Nuvrel::Serialization
{
/// A tree of named values in memory: keeps the state of another object without knowing what it means.
///
/// Let that object `Serialize` into it, and `DeSerialize` from it later. Being serializable itself, it can travel
/// inside a larger state meanwhile. It owns deep copies of everything, and finds a name in constant time.
class CMemDataObject final : public CBaseMemDataObject, public ISerializable
{
public:
    /// True whether or not the name was there.
    bool RemoveValue(const char* name);
    void Clear() { values.clear(); }

    bool IsIncremental() const override { return false; }
    bool IsEmpty() const override { return values.empty(); }

    /// The values of an object that reports failure are kept all the same.
    bool WriteObject(const char* name, const ISerialize& object) override;
    bool WriteData(const char* name, std::span<const std::byte> data) override;
    bool WriteString(const char* name, const char* text) override;
    bool WriteDouble(const char* name, double value) override;
    bool WriteFloat(const char* name, float value) override;
    bool WriteInt(const char* name, int value) override;
    bool WriteBool(const char* name, bool value) override;

    /// Writes the values as a list in the order of their names, so that equal states give equal documents.
    bool Serialize(IWriteDataStream& stream) const override;

    /// A complete stream replaces the values by those that can be read; of two with one name the first stays.
    /// An incremental stream changes the values that it mentions and keeps the others.
    bool DeSerialize(const IReadDataStream& stream) override;

private:
    using Item = std::pair<Core::CCharString, std::unique_ptr<CDataBuffer>>;

    const IConstDataHolder* Find(const char* name) const override;

    template <class Value>
    bool Write(const char* name, bool (IDataHolder::*set)(Value), std::type_identity_t<Value> value);

    std::vector<Core::CCharString> GetSortedNames() const;
    std::vector<Item> TakeSortedItems();
    void UpdateItem(const IReadDataStream& stream, int index, Item item);
    bool ReadNewItems(const IReadDataStream& stream, int first, int count);

    Containers::TNameMap<std::unique_ptr<CDataBuffer>> values;
};
} // namespace Nuvrel::Serialization
