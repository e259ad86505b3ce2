#pragma once

#include "foundation/serialization/Serializable.h"

namespace Nuvrel::Serialization
{
/// Looks at a stored typed object without reading it, so that its owner can choose what to read it into.
class CTypeDeSerializerTester final : public IDeSerialize
{
public:
    /// Always succeeds. The keys are looked for on an incremental stream only.
    bool DeSerialize(const IReadDataStream& stream) override;

    /// False until a stream has been looked at, as when the record is absent.
    bool IsTested() const { return tested; }
    bool IsIncremental() const { return incremental; }
    bool HasIsNull() const { return hasIsNull; }
    bool HasType() const { return hasType; }

    /// True when the record only changes an existing object, and so must be read into that object or a clone of it.
    bool IsPartial() const { return incremental && !hasType; }

private:
    bool tested = false;
    bool incremental = false;
    bool hasIsNull = false;
    bool hasType = false;
};
} // namespace Nuvrel::Serialization
