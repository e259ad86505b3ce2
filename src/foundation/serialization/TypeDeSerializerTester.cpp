#include "foundation/serialization/TypeDeSerializerTester.h"

#include "foundation/serialization/TypeSerializer.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::Serialization
{
bool CTypeDeSerializerTester::DeSerialize(const IReadDataStream& stream)
{
    bool isNull = false;
    Core::CCharString classId;

    tested = true;
    incremental = stream.IsIncremental();
    hasIsNull = incremental && stream.ReadBool(TypedObjectKeys::IsNull, isNull);
    hasType = incremental && stream.ReadString(TypedObjectKeys::Type, classId);
    return true;
}
} // namespace Nuvrel::Serialization
