#pragma once

#include "foundation/serialization/RuntimeDeSerializer.h"
#include "foundation/serialization/TypeSerializer.h"

#include <concepts>
#include <memory>

/// `WriteValue` and `ReadValue` choose the stream operation by the type of the value, for code that is generic over
/// what it stores. An owning pointer is stored as a typed object.
namespace Nuvrel::Serialization
{
bool WriteValue(IWriteDataStream& stream, const char* name, bool value);
bool WriteValue(IWriteDataStream& stream, const char* name, int value);
bool WriteValue(IWriteDataStream& stream, const char* name, float value);
bool WriteValue(IWriteDataStream& stream, const char* name, double value);
bool WriteValue(IWriteDataStream& stream, const char* name, const char* text);
bool WriteValue(IWriteDataStream& stream, const char* name, const Core::CCharString& text);
bool WriteValue(IWriteDataStream& stream, const char* name, const ISerialize& object);
bool WriteValue(IWriteDataStream& stream, const char* name, const ITypeSerializable* object);

template <std::derived_from<ITypeSerializable> T>
bool WriteValue(IWriteDataStream& stream, const char* name, const std::unique_ptr<T>& object)
{
    return SerializeTypedChild(stream, name, object.get());
}

bool ReadValue(const IReadDataStream& stream, const char* name, bool& value);
bool ReadValue(const IReadDataStream& stream, const char* name, int& value);
bool ReadValue(const IReadDataStream& stream, const char* name, float& value);
bool ReadValue(const IReadDataStream& stream, const char* name, double& value);
bool ReadValue(const IReadDataStream& stream, const char* name, Core::CCharString& text);
bool ReadValue(const IReadDataStream& stream, const char* name, IDeSerialize& object);

template <std::derived_from<ITypeSerializable> T>
bool ReadValue(const IReadDataStream& stream, const char* name, std::unique_ptr<T>& object)
{
    return ReadRuntimeObject(stream, name, object);
}

/// Reads a field that has a default. When it cannot be read, an incremental stream leaves it as it is, which counts
/// as success; any other stream sets it to `fallback`, which counts as failure.
template <class T>
bool ReadValueOr(const IReadDataStream& stream, const char* name, T& value, std::type_identity_t<T> fallback)
{
    if (ReadValue(stream, name, value) || stream.IsIncremental())
    {
        return true;
    }
    value = std::move(fallback);
    return false;
}
} // namespace Nuvrel::Serialization
