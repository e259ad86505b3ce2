#include "foundation/serialization/DataBuffer.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/MemDataObject.h"

#include <algorithm>

namespace Nuvrel::Serialization
{
namespace
{
constexpr const char* KindKey = "type";
constexpr const char* ValueKey = "value";

const Runtime::TStaticFactory<CDataBuffer, CDataBuffer> dataBufferFactory;
} // namespace

CDataBuffer::CDataBuffer(int size)
{
    HoldBytes(EDataKind::None, std::vector<std::byte>(static_cast<std::size_t>(std::max(size, 0))));
}

bool CDataBuffer::SetObject(const ISerialize& object)
{
    auto values = std::make_unique<CMemDataObject>();
    const bool written = object.Serialize(*values);
    HoldObject(std::move(values));
    return written;
}

bool CDataBuffer::Serialize(IWriteDataStream& stream) const
{
    const bool kindWritten = stream.WriteInt(KindKey, static_cast<int>(GetKind()));
    if (GetKind() != EDataKind::Object)
        return stream.WriteData(ValueKey, GetBytes()) && kindWritten;

    const auto* const values = GetNestedAs<CMemDataObject>();
    return values && stream.WriteObject(ValueKey, *values) && kindWritten;
}

bool CDataBuffer::DeSerialize(const IReadDataStream& stream)
{
    if (!stream.IsIncremental())
        HoldBytes(GetKind(), {});

    int code = static_cast<int>(GetKind());
    const bool kindRead = stream.ReadInt(KindKey, code);
    const auto storedKind = static_cast<EDataKind>(code);
    const bool valueRead = storedKind == EDataKind::Object ? ReadNestedObject(stream) : ReadBytes(stream, storedKind);
    return (kindRead && valueRead) || stream.IsIncremental();
}

bool CDataBuffer::ReadNestedObject(const IReadDataStream& stream)
{
    if (!GetNestedAs<CMemDataObject>())
        HoldObject(std::make_unique<CMemDataObject>());

    const bool read = stream.ReadObject(ValueKey, *GetNestedAs<CMemDataObject>());
    if (!read && !stream.IsIncremental())
        HoldObject(nullptr);
    return read;
}

bool CDataBuffer::ReadBytes(const IReadDataStream& stream, EDataKind storedKind)
{
    std::vector<std::byte> stored;
    const bool read = stream.ReadData(ValueKey, stored);
    HoldBytes(storedKind, read ? stored : GetBytes());
    return read;
}
} // namespace Nuvrel::Serialization
