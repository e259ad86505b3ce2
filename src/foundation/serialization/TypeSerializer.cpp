#include "foundation/serialization/TypeSerializer.h"

#include "foundation/text/BinaryCodecs.h"

namespace Nuvrel::Serialization
{
std::string TypedObjectKeys::ContentOf(const char* classId)
{
    // Encoded, because the braces of an identifier cannot be part of an XML name.
    const Core::CCharString key = Core::CCharString(PlainContent) + classId;
    return Core::Base64Encode(key.GetCString(), key.GetLength()).GetCString();
}

bool CTypeSerializer::Serialize(IWriteDataStream& stream) const
{
    if (!stream.WriteBool(TypedObjectKeys::IsNull, object == nullptr))
        return false;

    const char* const classId = object ? object->GetClassId() : nullptr;
    if (!classId)
        return true;

    return stream.WriteString(TypedObjectKeys::Type, classId) &&
           stream.WriteObject(TypedObjectKeys::ContentOf(classId).c_str(), *object);
}

bool SerializeTypedChild(IWriteDataStream& stream, const char* name, const ITypeSerializable* object)
{
    return stream.WriteObject(name, CTypeSerializer(object));
}
} // namespace Nuvrel::Serialization
