#pragma once

#include "datamodel/descriptors/ObjectKind.h"

#include <tuple>

namespace Nuvrel::Audio::Plugin
{

/// One member for each kind whose values are objects, which is every kind but parameters.
template <template <class> class Member>
using TObjectKindTuple = std::tuple<Member<DataModel::StringValue>, Member<DataModel::CurveValue>,
                                    Member<DataModel::SurfaceValue>, Member<DataModel::CustomPropertyValue>>;

/// Builds the members from a generic lambda, which gets the value type of each kind as its template argument.
template <template <class> class Member, class Maker>
TObjectKindTuple<Member> MakeForEachObjectKind(Maker make)
{
    return {make.template operator()<DataModel::StringValue>(), make.template operator()<DataModel::CurveValue>(),
            make.template operator()<DataModel::SurfaceValue>(),
            make.template operator()<DataModel::CustomPropertyValue>()};
}

/// Calls a generic lambda for strings, curves, surfaces and custom properties, in that order.
template <class Visitor>
void ForEachObjectKind(Visitor visit)
{
    visit.template operator()<DataModel::StringValue>();
    visit.template operator()<DataModel::CurveValue>();
    visit.template operator()<DataModel::SurfaceValue>();
    visit.template operator()<DataModel::CustomPropertyValue>();
}

} // namespace Nuvrel::Audio::Plugin
