/*
 * Stores a table curve in a stream as one object under a single key and reads it back in place,
 * leaving the layout to the table serializers. It also instantiates the curve for two precisions
 * and three interpolators, with a factory object for each precision.
 */
#include "math/tables/LUTFunction.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/SerializerFunction.h"
#include "math/tables/LookupTableSerializer.h"

namespace Nuvrel::Math
{
namespace
{
// Part of the stored format: under another key, tables already written are no longer found.
constexpr const char* TableKey = "table";
} // namespace

template <class Table>
bool TLUTFunction<Table>::Serialize(Serialization::IWriteDataStream& stream) const
{
    return stream.WriteObject(TableKey, Serialization::TLookupTableSerializer(table));
}

template <class Table>
bool TLUTFunction<Table>::DeSerialize(const Serialization::IReadDataStream& stream)
{
    return ReadObject(stream, TableKey, Serialization::TLookupTableDeSerializer(table));
}

// The definitions above are visible only here, so a table type without a line below fails to link.
template class TLUTFunction<Core::TNearestTable<float>>;
template class TLUTFunction<Core::TLinearTable<float>>;
template class TLUTFunction<Core::TSplineTable<float>>;
template class TLUTFunction<Core::TNearestTable<double>>;
template class TLUTFunction<Core::TLinearTable<double>>;
template class TLUTFunction<Core::TSplineTable<double>>;

template <class T>
using TLUTFactories =
    Runtime::TStaticFactories<IFunction, TLUTFunction<Core::TNearestTable<T>>, TLUTFunction<Core::TLinearTable<T>>,
                              TLUTFunction<Core::TSplineTable<T>>>;

const TLUTFactories<float> floatTableFactories;
const TLUTFactories<double> doubleTableFactories;
} // namespace Nuvrel::Math
