#include "math/composite/Combination.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/TypeSerializer.h"
#include "math/composite/Parts.h"

#include <utility>

namespace Nuvrel::Math
{
namespace
{
constexpr const char* FirstKey = "func1";
constexpr const char* SecondKey = "func2";
constexpr const char* CombineKey = "combineFunction";

/// Leaves the part owned, whatever the stream holds.
template <class T>
bool ReadOwnedPart(const Serialization::IReadDataStream& stream, const char* key,
                   Core::TOwnershipWithClone<const T>& part)
{
    std::unique_ptr<T> object = Core::TakeOrClone(part);
    const bool read = ReadRuntimeObject(stream, key, object, Serialization::EStoredNull::KeepObject);
    if (!read && !stream.IsIncremental())
        object = GetDefaultPart<T>()->Clone();
    part = std::move(object);
    return read;
}

const Runtime::TStaticFactory<CConstantsCombination, IConstant> constantsFactory;
const Runtime::TStaticFactory<CFunctionsCombination, IFunction> functionsFactory;
const Runtime::TStaticFactory<CBinaryFunctionsCombination, IBinaryFunction> binaryFunctionsFactory;
} // namespace

template <class T>
TNFunctionsCombination<T>::TNFunctionsCombination()
    : TNFunctionsCombination(GetDefaultPart<T>(), GetDefaultPart<T>(), GetDefaultPart<IBinaryFunction>())
{
}

template <class T>
TNFunctionsCombination<T>::TNFunctionsCombination(Core::TOwnership<const T> first, Core::TOwnership<const T> second,
                                                  Core::TOwnership<const IBinaryFunction> combine)
    : first(std::move(first)), second(std::move(second)), combine(std::move(combine))
{
}

template <class T>
bool TNFunctionsCombination<T>::Serialize(Serialization::IWriteDataStream& stream) const
{
    bool written = SerializeTypedChild(stream, FirstKey, first.Get());
    written &= SerializeTypedChild(stream, SecondKey, second.Get());
    written &= SerializeTypedChild(stream, CombineKey, combine.Get());
    return written;
}

template <class T>
bool TNFunctionsCombination<T>::DeSerialize(const Serialization::IReadDataStream& stream)
{
    bool read = ReadOwnedPart(stream, FirstKey, first);
    read &= ReadOwnedPart(stream, SecondKey, second);
    read &= ReadOwnedPart(stream, CombineKey, combine);
    return read || stream.IsIncremental();
}

template class TNFunctionsCombination<IConstant>;
template class TNFunctionsCombination<IFunction>;
template class TNFunctionsCombination<IBinaryFunction>;
} // namespace Nuvrel::Math
