/*
 * Saves and reloads a function of one variable applied to a constant or a surface. Both kinds
 * share the template code, which writes and reads the two parts under separate keys; the final
 * classes differ only in how they judge a partly read stream. Evaluation goes through `Apply` in
 * the header.
 */
#include "math/composite/Composition.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/TypeSerializer.h"
#include "math/composite/Parts.h"

#include <concepts>
#include <utility>

namespace Nuvrel::Math
{
namespace
{
constexpr const char* FunctionKey = "function";

template <class T>
constexpr const char* OperandKey = std::same_as<T, IConstant> ? "constFunction" : "binaryFunction";

const Runtime::TStaticFactory<CConstantComposition, IConstant> constantFactory;
const Runtime::TStaticFactory<CBinaryFunctionComposition, IBinaryFunction> binaryFunctionFactory;
} // namespace

template <class T>
TBaseComposition<T>::TBaseComposition() : TBaseComposition(GetDefaultPart<IFunction>(), GetDefaultPart<T>())
{
}

template <class T>
TBaseComposition<T>::TBaseComposition(Core::TOwnership<const IFunction> function, Core::TOwnership<const T> operand)
    : function(std::move(function)), operand(std::move(operand))
{
}

template <class T>
bool TBaseComposition<T>::Serialize(Serialization::IWriteDataStream& stream) const
{
    // `&=` does not short-circuit, so the operand is still written when the function fails, and
    // one failure is enough to give false.
    bool written = SerializeTypedChild(stream, FunctionKey, function.Get());
    written &= SerializeTypedChild(stream, OperandKey<T>, operand.Get());
    return written;
}

template <class T>
bool TBaseComposition<T>::ReadParts(const Serialization::IReadDataStream& stream)
{
    bool read = ReadPart(stream, FunctionKey, function);
    read &= ReadPart(stream, OperandKey<T>, operand);
    return read;
}

template class TBaseComposition<IConstant>;
template class TBaseComposition<IBinaryFunction>;

bool CConstantComposition::DeSerialize(const Serialization::IReadDataStream& stream)
{
    return ReadParts(stream);
}

bool CBinaryFunctionComposition::DeSerialize(const Serialization::IReadDataStream& stream)
{
    // `ReadParts` has to stand on the left: the other way round, `||` would skip the reading
    // altogether on an incremental stream.
    return ReadParts(stream) || stream.IsIncremental();
}
} // namespace Nuvrel::Math
