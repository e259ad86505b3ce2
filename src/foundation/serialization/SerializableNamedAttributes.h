#pragma once

#include "foundation/serialization/NamedAttributesSerializer.h"

namespace Nuvrel::Serialization
{
/// A set of attributes that stores itself, in the form of `CNamedAttributesSerializer`.
class CSerializableNamedAttributes final : public Containers::CNamedAttributes, public ISerializable
{
public:
    CSerializableNamedAttributes() = default;
    explicit CSerializableNamedAttributes(const IConstNamedAttributes& other) : CNamedAttributes(other) {}

    bool Serialize(IWriteDataStream& stream) const override
    {
        return CNamedAttributesSerializer(*this).Serialize(stream);
    }

    bool DeSerialize(const IReadDataStream& stream) override
    {
        return CNamedAttributesDeSerializer(*this).DeSerialize(stream);
    }
};
} // namespace Nuvrel::Serialization
