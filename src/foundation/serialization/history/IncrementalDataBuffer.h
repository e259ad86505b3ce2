#pragma once

#include "foundation/serialization/BaseDataBuffer.h"

namespace Nuvrel::Serialization
{
class CIncrementalMemDataObject;

/// One value of a snapshot. Snapshots share the buffers of equal values, so a buffer is constant once it is entered.
class CIncrementalDataBuffer final : public CBaseDataBuffer
{
public:
    bool SetObject(const ISerialize& object) override;

    /// Takes a snapshot of `object` that shares what it can with the object in `reference`, which may be null and is
    /// not remembered. `unchanged` tells whether the two are equal. Returns the object's result.
    bool SetObject(const ISerialize& object, const CIncrementalDataBuffer* reference, bool& unchanged);

    /// Holds `snapshot` as an object.
    void SetSnapshot(std::unique_ptr<CIncrementalMemDataObject> snapshot);

    /// Null unless the buffer holds an object.
    const CIncrementalMemDataObject* GetSnapshot() const;

    /// True for the same kind and the same bytes. Objects are not looked into: one is equal only to itself.
    bool IsEqual(const CIncrementalDataBuffer& other) const;
};
} // namespace Nuvrel::Serialization
