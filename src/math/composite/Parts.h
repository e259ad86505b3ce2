#pragma once

#include "foundation/serialization/OwnershipWithCloneTypeDeSerializer.h"
#include "math/functions/ConstantValue.h"
#include "math/library/LibraryFunction.h"

#include <concepts>
#include <memory>

namespace Nuvrel::Math
{
/// What stands in for a missing part of a composite function: the shared identity for a curve, the shared average for
/// a surface, and a new zero for a constant.
template <class T>
Core::TOwnership<const T> GetDefaultPart()
{
    if constexpr (std::same_as<T, IFunction>)
        return TFunction<FunctionsLibrary::Identity>::GetInstance();
    else if constexpr (std::same_as<T, IBinaryFunction>)
        return TBinaryFunction<FunctionsLibrary::Average>::GetInstance();
    else
        return std::make_unique<CConstant>(0);
}

/// Reads a part of a composite function and tells whether it was read. The part is never left empty: when the read
/// fails, as it does for a stored null, the part stays as it is if the stream is incremental, and becomes the default
/// otherwise.
template <class T>
bool ReadPart(const Serialization::IReadDataStream& stream, const char* key, Core::TOwnershipWithClone<const T>& part)
{
    Serialization::TOwnershipWithCloneTypeDeSerializer<T> reader(part);
    if (stream.ReadObject(key, reader))
        return true;

    if (!stream.IsIncremental())
        part = GetDefaultPart<T>();
    return false;
}
} // namespace Nuvrel::Math
