#pragma once

#include "foundation/containers/NameMap.h"
#include "foundation/serialization/BaseMemDataObject.h"
#include "foundation/serialization/history/IncrementalDataBuffer.h"

#include <memory>
#include <type_traits>

namespace Nuvrel::Serialization
{
/// A snapshot of a state that shares every unchanged value with the snapshot before it, its reference.
///
/// A snapshot is complete: reading never consults the reference, and a shared value lives as long as anyone uses it.
/// Copying one copies no value. The result of `BuildDifference` is of this class too, but need not be complete.
class CIncrementalMemDataObject final : public CBaseMemDataObject
{
public:
    /// `reference` is borrowed. It must live while this snapshot is written or asked whether it is unchanged.
    explicit CIncrementalMemDataObject(const CIncrementalMemDataObject* reference = nullptr, bool incremental = false);

    const CIncrementalMemDataObject* GetReference() const { return reference; }

    /// The snapshot counts as changed afterwards.
    void SetReference(const CIncrementalMemDataObject* snapshot);

    /// True when there is a reference, every write matched it, and none of its names is lacking.
    bool IsUnchanged() const;

    /// Forgets the writes that did not match. Follows `Clear` when the snapshot is to be taken again.
    void ResetUnchanged() { allWritesMatched = reference != nullptr; }

    bool IsIncremental() const override { return incremental; }
    bool IsEmpty() const override { return values.empty(); }
    void SetIncremental(bool isIncremental) { incremental = isIncremental; }

    /// True whether or not the name was there.
    bool RemoveValue(const char* name);

    /// The snapshot counts as changed afterwards.
    void Clear();

    /// Nothing is kept of an object that reports failure.
    bool WriteObject(const char* name, const ISerialize& object) override;
    bool WriteData(const char* name, std::span<const std::byte> data) override;
    bool WriteString(const char* name, const char* text) override;
    bool WriteDouble(const char* name, double value) override;
    bool WriteFloat(const char* name, float value) override;
    bool WriteInt(const char* name, int value) override;
    bool WriteBool(const char* name, bool value) override;

    /// The buffer of a value, or null. Two snapshots share a value when they answer with the same buffer.
    const CIncrementalDataBuffer* Find(const char* name) const override;

private:
    using SharedBuffer = std::shared_ptr<const CIncrementalDataBuffer>;

    friend bool BuildDifference(const CIncrementalMemDataObject& from, const CIncrementalMemDataObject& to,
                                CIncrementalMemDataObject& difference);

    SharedBuffer FindInReference(const char* name) const;

    template <class Value>
    bool Write(const char* name, bool (CBaseDataBuffer::*equals)(Value) const, bool (CBaseDataBuffer::*set)(Value),
               std::type_identity_t<Value> value);

    void CollectChanges(const CIncrementalMemDataObject& from, const CIncrementalMemDataObject& to);
    void CollectNestedChanges(const Core::CCharString& name, const CIncrementalMemDataObject& from,
                              const CIncrementalMemDataObject& to);

    const CIncrementalMemDataObject* reference;
    Containers::TNameMap<SharedBuffer> values;
    bool allWritesMatched;
    bool incremental;
};

/// Fills the empty `difference` with what an object in the state `from` must read to reach the state `to`.
///
/// The difference, and each object nested in it, is incremental exactly when it leaves out an unchanged value.
/// It says nothing of a name that `to` lacks. False, with nothing done, unless one snapshot is the other's reference.
bool BuildDifference(const CIncrementalMemDataObject& from, const CIncrementalMemDataObject& to,
                     CIncrementalMemDataObject& difference);
} // namespace Nuvrel::Serialization
