/*
 * Keeps one replaceable function behind a curve or a surface, and saves and loads it as a single
 * typed child. The constructor, `SetFunction` and `DeSerialize` all put the default part where a
 * function is lacking.
 */
#include "math/composite/FunctionProxy.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/TypeSerializer.h"
#include "math/composite/Parts.h"

#include <utility>

namespace Nuvrel::Math
{
namespace
{
constexpr const char* FunctionKey = "value";

const Runtime::TStaticFactory<CFunctionProxy, IFunction> functionFactory;
const Runtime::TStaticFactory<CBinaryFunctionProxy, IBinaryFunction> binaryFunctionFactory;
} // namespace

template <class T>
TBaseFunctionProxy<T>::TBaseFunctionProxy(Core::TOwnership<const T> function)
{
    SetFunction(std::move(function));
}

template <class T>
void TBaseFunctionProxy<T>::SetFunction(Core::TOwnership<const T> newFunction)
{
    // Null is replaced here and not at evaluation, because `GetFunction` dereferences the part
    // without a test.
    function = newFunction ? std::move(newFunction) : GetDefaultPart<T>();
}

template <class T>
bool TBaseFunctionProxy<T>::Serialize(Serialization::IWriteDataStream& stream) const
{
    return SerializeTypedChild(stream, FunctionKey, function.Get());
}

template <class T>
bool TBaseFunctionProxy<T>::DeSerialize(const Serialization::IReadDataStream& stream)
{
    // The read comes first, so that it also runs on an incremental stream, where its failure
    // counts as success.
    return ReadPart(stream, FunctionKey, function) || stream.IsIncremental();
}

template class TBaseFunctionProxy<IFunction>;
template class TBaseFunctionProxy<IBinaryFunction>;
} // namespace Nuvrel::Math
