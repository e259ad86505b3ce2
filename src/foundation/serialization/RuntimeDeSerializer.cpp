#include "foundation/serialization/RuntimeDeSerializer.h"

#include "foundation/serialization/TypeSerializer.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::Serialization
{
bool CBaseRuntimeDeSerializer::DeSerialize(const IReadDataStream& stream)
{
    bool isNull = false;
    if (!stream.ReadBool(TypedObjectKeys::IsNull, isNull) && !stream.IsIncremental())
        return false;

    if (isNull)
    {
        if (onNull == EStoredNull::EmptySlot)
            ReleaseHeldObject();
        return onNull != EStoredNull::Fail;
    }

    ITypeSerializable* const held = GetHeldObject();
    Core::CCharString classId;
    if (!stream.ReadString(TypedObjectKeys::Type, classId))
        return stream.IsIncremental() && held && ReadContent(stream, held->GetClassId(), *held);

    if (held && classId.IsEqual(held->GetClassId()))
        return ReadContent(stream, classId.GetCString(), *held);
    return ReadNewObject(stream, classId.GetCString());
}

bool CBaseRuntimeDeSerializer::ReadContent(const IReadDataStream& stream, const char* classId, IDeSerialize& object)
{
    return stream.ReadObject(TypedObjectKeys::ContentOf(classId).c_str(), object) ||
           stream.ReadObject(TypedObjectKeys::PlainContent, object);
}
} // namespace Nuvrel::Serialization
