#pragma once

#include "foundation/runtime/InterfaceId.h"
#include "foundation/serialization/BaseDataBuffer.h"

namespace Nuvrel::Serialization
{
/// One value of a `CMemDataObject`, which is also what it holds an object in. It is stored as its kind and its bytes.
///
/// The runtime factory creates an empty one from `ClassId` alone: the class is its own interface.
class CDataBuffer final : public CBaseDataBuffer, public ITypeSerializable
{
public:
    static constexpr const char* ClassId = "{E39EF26D-BED5-40a7-8E3F-F563B4FC5CCE}";

    /// Holds `size` zeros of no kind.
    explicit CDataBuffer(int size = 0);

    bool SetObject(const ISerialize& object) override;

    bool Serialize(IWriteDataStream& stream) const override;

    /// A complete stream replaces the value. An incremental one changes what it mentions.
    bool DeSerialize(const IReadDataStream& stream) override;

    const char* GetClassId() const override { return ClassId; }

private:
    bool ReadNestedObject(const IReadDataStream& stream);
    bool ReadBytes(const IReadDataStream& stream, EDataKind storedKind);
};
} // namespace Nuvrel::Serialization

template <>
inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::Serialization::CDataBuffer> =
    Nuvrel::Serialization::CDataBuffer::ClassId;
