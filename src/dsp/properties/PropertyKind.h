#pragma once

#include "datamodel/descriptors/ObjectKind.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace Nuvrel::Audio::DSP
{
/// The five kinds of values that go into a filter and come out of it, besides audio.
enum class EPropertyKind
{
    Params = 0,
    Strings = 1,
    Curves = 2,
    Surfaces = 3,
    CustomProperties = 4
};

inline constexpr std::array PropertyKinds{EPropertyKind::Params, EPropertyKind::Strings, EPropertyKind::Curves,
                                          EPropertyKind::Surfaces, EPropertyKind::CustomProperties};

/// One object for each kind.
template <class T>
class TPerKind
{
public:
    T& operator[](EPropertyKind kind) { return items[static_cast<std::size_t>(kind)]; }
    const T& operator[](EPropertyKind kind) const { return items[static_cast<std::size_t>(kind)]; }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }

private:
    std::array<T, PropertyKinds.size()> items;
};

/// One object for each kind, of a type that depends on the kind. `std::get<Member<T>>` picks one.
template <template <class> class Member>
using TKindTuple =
    std::tuple<Member<DataModel::ParamValue>, Member<DataModel::StringValue>, Member<DataModel::CurveValue>,
               Member<DataModel::SurfaceValue>, Member<DataModel::CustomPropertyValue>>;

/// Calls a generic lambda for each kind in turn, with the value type of the kind as its template argument.
template <class Visitor>
void ForEachKind(Visitor visit)
{
    visit.template operator()<DataModel::ParamValue>();
    visit.template operator()<DataModel::StringValue>();
    visit.template operator()<DataModel::CurveValue>();
    visit.template operator()<DataModel::SurfaceValue>();
    visit.template operator()<DataModel::CustomPropertyValue>();
}
} // namespace Nuvrel::Audio::DSP
