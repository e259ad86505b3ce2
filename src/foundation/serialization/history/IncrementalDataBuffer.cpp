/*
 * Takes and compares the values of a snapshot: an object is serialized into a nested snapshot that
 * matches its writes against the reference's, and the buffer then owns that snapshot.
 */
#include "foundation/serialization/history/IncrementalDataBuffer.h"

#include "foundation/serialization/history/IncrementalMemDataObject.h"

#include <algorithm>

namespace Nuvrel::Serialization
{
bool CIncrementalDataBuffer::SetObject(const ISerialize& object)
{
    bool unchanged = false;
    return SetObject(object, nullptr, unchanged);
}

bool CIncrementalDataBuffer::SetObject(const ISerialize& object, const CIncrementalDataBuffer* reference,
                                       bool& unchanged)
{
    auto snapshot = std::make_unique<CIncrementalMemDataObject>(reference ? reference->GetSnapshot() : nullptr);
    const bool written = object.Serialize(*snapshot);
    // Asked first, because dropping the reference below makes the snapshot count as changed.
    unchanged = snapshot->IsUnchanged();

    // Later snapshots may share this one for longer than its reference lives.
    snapshot->SetReference(nullptr);
    // Held even when the object reports failure; `WriteObject` then discards the whole buffer.
    SetSnapshot(std::move(snapshot));
    return written;
}

void CIncrementalDataBuffer::SetSnapshot(std::unique_ptr<CIncrementalMemDataObject> snapshot)
{
    HoldObject(std::move(snapshot));
}

const CIncrementalMemDataObject* CIncrementalDataBuffer::GetSnapshot() const
{
    return GetNestedAs<CIncrementalMemDataObject>();
}

bool CIncrementalDataBuffer::IsEqual(const CIncrementalDataBuffer& other) const
{
    // Snapshots are compared by address, so two taken separately differ even with equal contents;
    // `CollectChanges` then goes into them.
    return this == &other || (GetKind() == other.GetKind() && GetSnapshot() == other.GetSnapshot() &&
                              HaveSameBytes(GetBytes(), other.GetBytes()));
}
} // namespace Nuvrel::Serialization
