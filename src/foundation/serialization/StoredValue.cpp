#include "foundation/serialization/StoredValue.h"

#include "foundation/text/CharString.h"

namespace Nuvrel::Serialization
{
bool WriteValue(IWriteDataStream& stream, const char* name, bool value)
{
    return stream.WriteBool(name, value);
}

bool WriteValue(IWriteDataStream& stream, const char* name, int value)
{
    return stream.WriteInt(name, value);
}

bool WriteValue(IWriteDataStream& stream, const char* name, float value)
{
    return stream.WriteFloat(name, value);
}

bool WriteValue(IWriteDataStream& stream, const char* name, double value)
{
    return stream.WriteDouble(name, value);
}

bool WriteValue(IWriteDataStream& stream, const char* name, const char* text)
{
    return stream.WriteString(name, text);
}

bool WriteValue(IWriteDataStream& stream, const char* name, const Core::CCharString& text)
{
    return stream.WriteString(name, text.GetCString());
}

bool WriteValue(IWriteDataStream& stream, const char* name, const ISerialize& object)
{
    return stream.WriteObject(name, object);
}

bool WriteValue(IWriteDataStream& stream, const char* name, const ITypeSerializable* object)
{
    return SerializeTypedChild(stream, name, object);
}

bool ReadValue(const IReadDataStream& stream, const char* name, bool& value)
{
    return stream.ReadBool(name, value);
}

bool ReadValue(const IReadDataStream& stream, const char* name, int& value)
{
    return stream.ReadInt(name, value);
}

bool ReadValue(const IReadDataStream& stream, const char* name, float& value)
{
    return stream.ReadFloat(name, value);
}

bool ReadValue(const IReadDataStream& stream, const char* name, double& value)
{
    return stream.ReadDouble(name, value);
}

bool ReadValue(const IReadDataStream& stream, const char* name, Core::CCharString& text)
{
    return stream.ReadString(name, text);
}

bool ReadValue(const IReadDataStream& stream, const char* name, IDeSerialize& object)
{
    return stream.ReadObject(name, object);
}
} // namespace Nuvrel::Serialization
