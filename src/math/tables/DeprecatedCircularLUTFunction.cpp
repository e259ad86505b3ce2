/*
 * Evaluates a table at an argument moved by an offset, and streams that offset next to the table's
 * own data.
 */
#include "math/tables/DeprecatedCircularLUTFunction.h"

#include "foundation/runtime/StaticFactory.h"

namespace Nuvrel::Math
{
namespace
{
constexpr const char* OffsetValueKey = "offsetValue";
} // namespace

template <class Table>
double TDeprecatedCircularLUTFunction<Table>::GetValue(double x) const
{
    const Table& samples = this->table;
    const float shifted = static_cast<float>(x) + offsetValue;
    // With a range of 0 to 10 and an offset of 4, x = 8 gives 12, which wraps to 2, while x = 6
    // gives exactly 10 and stays there.
    return samples.GetValue(shifted > samples.GetMax() ? shifted - (samples.GetMax() - samples.GetMin()) : shifted);
}

template <class Table>
bool TDeprecatedCircularLUTFunction<Table>::Serialize(Serialization::IWriteDataStream& stream) const
{
    const bool tableWritten = TLUTFunction<Table>::Serialize(stream);
    return stream.WriteFloat(OffsetValueKey, offsetValue) && tableWritten;
}

template <class Table>
bool TDeprecatedCircularLUTFunction<Table>::DeSerialize(const Serialization::IReadDataStream& stream)
{
    // Read ahead of the `&&` below, so a failed table does not keep the offset from being read.
    const bool tableRead = TLUTFunction<Table>::DeSerialize(stream);
    return stream.ReadFloat(OffsetValueKey, offsetValue) && tableRead;
}

template class TDeprecatedCircularLUTFunction<Core::TSplineTable<float>>;

const Runtime::TStaticFactory<TDeprecatedCircularLUTFunction<Core::TSplineTable<float>>, IFunction>
    deprecatedCircularFunctionFactory;
} // namespace Nuvrel::Math
