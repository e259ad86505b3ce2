/*
 * Keeps the values of a filter's inputs at both ends of a block and derives the ramps between
 * them. startIndex tells which of the two sets is the start, so moving on to the next block swaps
 * their roles and copies only what changed. The change flags of the end steer both the ramps and
 * that copying, so they must be set before ComputeLinearVariations and stay until Advance has used
 * them.
 */
#include "dsp/properties/FilterPropertiesVariations.h"

#include "dsp/frame/FilterKinds.h"

namespace Nuvrel::Audio::DSP
{
namespace
{
template <class T>
void CopyChangedValues(const IConstFilterProperties& source, IFilterProperties& destination)
{
    const IConstChangeFlags& changes = source.GetChanges(KindOf<T>);
    TIPropertyValues<T>& values = GetValues<T>(destination);
    for (int index = 0; index < values.GetCount(); ++index)
    {
        if (changes.GetItem(index)->IsDirty())
        {
            values.SetValue(index, GetValues<T>(source).GetValue(index));
        }
    }
}
} // namespace

void CFilterPropertiesVariations::Prepare(const IFilter& filter, int orders)
{
    for (CFilterProperties& properties : ends)
    {
        properties.SetCounts(filter);
    }
    for (const EPropertyKind kind : PropertyKinds)
    {
        variations[kind].SetLength(CountInputs(filter, kind));
        // Growing the list once and then emptying it reserves the storage: dropped vectors are
        // kept, so a later count of up to orders does not allocate.
        variations[kind].SetCount(orders);
        variations[kind].SetCount(0);
    }
}

void CFilterPropertiesVariations::PrepareDefaults(const IFilter& filter, int orders)
{
    Prepare(filter, orders);
    GetStartProperties().SetDefaults(filter);
    GetEndProperties().SetDefaults(filter);
    GetEndProperties().ClearChanges();
}

void CFilterPropertiesVariations::ComputeLinearVariations(int sampleCount)
{
    const double rate = sampleCount != 0 ? 1.0 / sampleCount : 0;
    for (const EPropertyKind kind : PropertyKinds)
    {
        const IConstChangeFlags& changes = GetEndProperties().GetChanges(kind);
        CVariationList& list = variations[kind];
        list.SetLength(changes.GetCount());
        list.SetCount(1);
        for (int index = 0; index < changes.GetCount(); ++index)
        {
            // Unflagged inputs need an explicit 0, because the vector comes back with the values
            // of an earlier block. A parameter that goes from 2 to 5 in 100 samples gets 0.03, a
            // changed string 0.01.
            list[0].SetValue(index, changes.GetItem(index)->IsDirty() ? GetDistance(kind, index) * rate : 0);
        }
        list.SetCount(IsAnyFlagSet(changes) ? 1 : 0);
    }
}

void CFilterPropertiesVariations::Advance()
{
    // Must come before the swap and the clearing: it goes by the flags of the old end, and brings
    // the old start up to date, which is about to become the new end.
    ForEachKind([this]<class T>() { CopyChangedValues<T>(GetEndProperties(), GetStartProperties()); });
    startIndex = 1 - startIndex;
    for (CFilterProperties& properties : ends)
    {
        properties.ClearChanges();
    }
    for (CVariationList& list : variations)
    {
        list.SetCount(0);
    }
}

void CFilterPropertiesVariations::CopyFrom(const IConstFilterPropertiesVariations& source)
{
    // Copies by role, so startIndex may differ between the two objects.
    GetStartProperties().CopyFrom(source.GetStartProperties());
    GetEndProperties().CopyFrom(source.GetEndProperties());
    for (const EPropertyKind kind : PropertyKinds)
    {
        variations[kind].Assign(source.GetVariations(kind));
    }
}

void CFilterPropertiesVariations::ReleaseValues()
{
    for (CFilterProperties& properties : ends)
    {
        properties.ReleaseValues();
    }
}

double CFilterPropertiesVariations::GetDistance(EPropertyKind kind, int index) const
{
    if (kind != EPropertyKind::Params)
    {
        return 1;
    }
    return GetEndProperties().GetParamsValues().GetValue(index) -
           GetStartProperties().GetParamsValues().GetValue(index);
}
} // namespace Nuvrel::Audio::DSP
