/*
 * Builds snapshots that share equal values, and the differences between two of them. Each write
 * looks up its name in the reference: an equal value reuses that buffer, while any other gets a
 * new buffer and clears `allWritesMatched`. An object is taken against the object of the same name
 * in the reference, so sharing continues down the tree. `BuildDifference` compares two
 * neighbouring snapshots and collects what differs, entering objects that both of them hold.
 */
#include "foundation/serialization/history/IncrementalMemDataObject.h"

#include <functional>

namespace Nuvrel::Serialization
{
CIncrementalMemDataObject::CIncrementalMemDataObject(const CIncrementalMemDataObject* reference, bool incremental)
    : reference(reference), allWritesMatched(reference != nullptr), incremental(incremental)
{
}

// Clearing the flag also keeps `IsUnchanged` from reading through a null reference.
void CIncrementalMemDataObject::SetReference(const CIncrementalMemDataObject* snapshot)
{
    reference = snapshot;
    allWritesMatched = false;
}

// If the reference holds `a` and `b` and only an equal `a` was written, the counts are 1 and 2, so
// the snapshot is changed.
bool CIncrementalMemDataObject::IsUnchanged() const
{
    // Matching writes use the reference's names only, so equal counts mean equal names.
    return allWritesMatched && values.size() == reference->values.size();
}

bool CIncrementalMemDataObject::RemoveValue(const char* name)
{
    values.erase(name);
    return true;
}

void CIncrementalMemDataObject::Clear()
{
    values.clear();
    allWritesMatched = false;
}

const CIncrementalDataBuffer* CIncrementalMemDataObject::Find(const char* name) const
{
    const auto found = values.find(name);
    return found != values.end() ? found->second.get() : nullptr;
}

// Hands out shared ownership, unlike `Find`, because the caller may enter the buffer in this
// snapshot too.
CIncrementalMemDataObject::SharedBuffer CIncrementalMemDataObject::FindInReference(const char* name) const
{
    if (!reference)
        return nullptr;
    const auto found = reference->values.find(name);
    return found != reference->values.end() ? found->second : nullptr;
}

// `equals` and `set` are the buffer's methods for one kind of value. `Value` is deduced from them
// alone, and the argument converts to it.
template <class Value>
bool CIncrementalMemDataObject::Write(const char* name, bool (CBaseDataBuffer::*equals)(Value) const,
                                      bool (CBaseDataBuffer::*set)(Value), std::type_identity_t<Value> value)
{
    SharedBuffer buffer = FindInReference(name);
    if (!buffer || !std::invoke(equals, *buffer, value))
    {
        auto changed = std::make_shared<CIncrementalDataBuffer>();
        std::invoke(set, *changed, value);
        buffer = std::move(changed);
        allWritesMatched = false;
    }
    // A name written twice keeps the last value, but a mismatch in either write leaves the
    // snapshot changed.
    values.insert_or_assign(name, std::move(buffer));
    return true;
}

bool CIncrementalMemDataObject::WriteObject(const char* name, const ISerialize& object)
{
    // Removed first, so that a failing object leaves no old value behind and `emplace` below finds
    // the name free.
    RemoveValue(name);

    const SharedBuffer previous = FindInReference(name);
    const auto buffer = std::make_shared<CIncrementalDataBuffer>();
    bool unchanged = false;
    const bool written = buffer->SetObject(object, previous.get(), unchanged);
    // Without a previous object the nested snapshot has no reference and comes out changed, so
    // `previous` is never null where it is reused.
    allWritesMatched &= unchanged;
    if (written)
        values.emplace(name, unchanged ? previous : buffer);
    return written;
}

bool CIncrementalMemDataObject::WriteData(const char* name, std::span<const std::byte> data)
{
    return Write(name, &CBaseDataBuffer::EqualsData, &CBaseDataBuffer::SetData, data);
}

bool CIncrementalMemDataObject::WriteString(const char* name, const char* text)
{
    return Write(name, &CBaseDataBuffer::EqualsString, &CBaseDataBuffer::SetString, text);
}

bool CIncrementalMemDataObject::WriteDouble(const char* name, double value)
{
    return Write(name, &CBaseDataBuffer::EqualsDouble, &CBaseDataBuffer::SetDouble, value);
}

bool CIncrementalMemDataObject::WriteFloat(const char* name, float value)
{
    return Write(name, &CBaseDataBuffer::EqualsFloat, &CBaseDataBuffer::SetFloat, value);
}

bool CIncrementalMemDataObject::WriteInt(const char* name, int value)
{
    return Write(name, &CBaseDataBuffer::EqualsInt, &CBaseDataBuffer::SetInt, value);
}

bool CIncrementalMemDataObject::WriteBool(const char* name, bool value)
{
    return Write(name, &CBaseDataBuffer::EqualsBool, &CBaseDataBuffer::SetBool, value);
}

void CIncrementalMemDataObject::CollectChanges(const CIncrementalMemDataObject& from,
                                               const CIncrementalMemDataObject& to)
{
    // Values are compared, not just their addresses: a snapshot that was retaken shares nothing new with the next.
    incremental = false;
    // From `a`=1, `b`=2 to `a`=1, `b`=3, the equal `a` is left out and makes the result
    // incremental, and only `b`=3 is collected. A new name, or a change between object and plain
    // value, takes the whole buffer of `to`.
    for (const auto& [name, wanted] : to.values)
    {
        const CIncrementalDataBuffer* const present = from.Find(name.GetCString());
        if (present && present->IsEqual(*wanted))
            incremental = true;
        else if (present && present->GetSnapshot() && wanted->GetSnapshot())
            CollectNestedChanges(name, *present->GetSnapshot(), *wanted->GetSnapshot());
        else
            values.emplace(name, wanted);
    }
}

void CIncrementalMemDataObject::CollectNestedChanges(const Core::CCharString& name,
                                                     const CIncrementalMemDataObject& from,
                                                     const CIncrementalMemDataObject& to)
{
    auto changes = std::make_unique<CIncrementalMemDataObject>();
    // `BuildDifference` would refuse these two, because nested snapshots give up their references
    // once taken.
    changes->CollectChanges(from, to);
    incremental |= changes->incremental;
    // Empty and incremental means that every value was equal. Empty but not incremental means that
    // `to` holds an object without values, which the reader still has to be given.
    if (changes->incremental && changes->values.empty())
        return;

    auto buffer = std::make_shared<CIncrementalDataBuffer>();
    buffer->SetSnapshot(std::move(changes));
    values.emplace(name, std::move(buffer));
}

bool BuildDifference(const CIncrementalMemDataObject& from, const CIncrementalMemDataObject& to,
                     CIncrementalMemDataObject& difference)
{
    // Redo goes from a reference to the snapshot taken against it and undo goes back, so both
    // directions are accepted.
    if (to.GetReference() != &from && from.GetReference() != &to)
        return false;
    difference.CollectChanges(from, to);
    return true;
}
} // namespace Nuvrel::Serialization
