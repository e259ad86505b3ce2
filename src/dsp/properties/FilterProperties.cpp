/*
 * Keeps the values of a filter's inputs and their change flags in step, kind by kind.
 * `ForEachKind` runs a lambda for each value type, and `KindOf` leads from that type to its flags,
 * so a resize or a copy treats both lists alike. Only `SetDefaults` marks values as changed by
 * itself; `CopyFrom` takes the flags of its source.
 */
#include "dsp/properties/FilterProperties.h"

#include "dsp/frame/FilterKinds.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
namespace
{
template <class T>
void TakeDefaults(TIPropertyValues<T>& values, const TIInfoList<T>& descriptors)
{
    for (int index = 0; index < descriptors.GetCount(); ++index)
    {
        const T value = DataModel::TObjectKind<T>::GetDefault(*descriptors.GetItem(index));
        // Arithmetic values are stored as they are, the others as a new reference-counted item,
        // which is why taking defaults allocates.
        if constexpr (std::is_arithmetic_v<T>)
        {
            values.SetValue(index, value);
        }
        else
        {
            values.SetValue(index, Core::MakeRefCountItem<T>(value).Get());
        }
    }
}
} // namespace

bool HasPropertyChanges(const IConstFilterProperties& properties, EPropertyKind kind)
{
    return IsAnyFlagSet(properties.GetChanges(kind));
}

bool HasAnyPropertyChanges(const IConstFilterProperties& properties)
{
    return std::ranges::any_of(PropertyKinds, [&](EPropertyKind kind) { return HasPropertyChanges(properties, kind); });
}

void CFilterProperties::SetCount(EPropertyKind kind, int count)
{
    // The kind is known only at run time and the value type only at compile time, so each type is
    // compared in turn.
    ForEachKind([&]<class T>() {
        if (KindOf<T> == kind)
        {
            GetValues<T>(*this).SetCount(count);
        }
    });
    changes[kind].SetCount(count);
}

void CFilterProperties::SetCounts(const IFilter& filter)
{
    for (const EPropertyKind kind : PropertyKinds)
    {
        SetCount(kind, CountInputs(filter, kind));
    }
}

void CFilterProperties::SetDefaults(const IFilter& filter)
{
    // The counts come first, since the defaults are written by index into existing places.
    SetCounts(filter);
    ForEachKind([&]<class T>() {
        TakeDefaults<T>(GetValues<T>(*this), GetInputsInfo<T>(filter));
        SetAllFlags(changes[KindOf<T>]);
    });
}

void CFilterProperties::CopyFrom(const IConstFilterProperties& source)
{
    ForEachKind([&]<class T>() {
        GetValues<T>(*this).Assign(GetValues<T>(source));
        changes[KindOf<T>].Assign(source.GetChanges(KindOf<T>));
    });
}

void CFilterProperties::ClearChanges()
{
    std::ranges::for_each(changes, ClearAllFlags);
}

void CFilterProperties::ReleaseValues()
{
    // Parameters are missing here because they are plain numbers and hold no shared item.
    GetStringsValues().ClearValues();
    GetCurvesValues().ClearValues();
    GetSurfacesValues().ClearValues();
    GetCustomPropertiesValues().ClearValues();
}
} // namespace Nuvrel::Audio::DSP
