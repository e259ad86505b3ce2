#pragma once

#include "foundation/containers/NamedAttributes.h"
#include "foundation/serialization/Serializable.h"

namespace Nuvrel::Serialization
{
/// Writes borrowed attributes as a list of names and values, in the order of the names.
class CNamedAttributesSerializer final : public ISerialize
{
public:
    explicit CNamedAttributesSerializer(const Containers::IConstNamedAttributes& attributes) : attributes(attributes) {}

    bool Serialize(IWriteDataStream& stream) const override;

private:
    const Containers::IConstNamedAttributes& attributes;
};

/// Replaces borrowed attributes by the stored ones, or applies the changes of an incremental stream to them.
/// A missing or damaged list on a complete stream leaves them empty.
class CNamedAttributesDeSerializer final : public IDeSerialize
{
public:
    explicit CNamedAttributesDeSerializer(Containers::INamedAttributes& attributes) : attributes(attributes) {}

    bool DeSerialize(const IReadDataStream& stream) override;

private:
    Containers::INamedAttributes& attributes;
};
} // namespace Nuvrel::Serialization
