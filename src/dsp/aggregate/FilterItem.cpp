#include "dsp/aggregate/FilterItem.h"

namespace Nuvrel::Audio::DSP
{

CFilterItem::CFilterItem(Core::TOwnership<IFilter> subFilter) : filter(std::move(subFilter))
{
    defaults.SetDefaults(*filter);
    for (int index = 0; index < defaults.GetParamsValues().GetCount(); ++index)
        mappers.push_back({.fixedValue = defaults.GetParamsValues().GetValue(index)});
}

CFilterItem::CFilterItem(const CFilterItem& other)
    : filter(other.filter->Clone()), mappers(other.mappers), defaults(other.defaults),
      defaultsPending(other.defaultsPending), bypassParam(other.bypassParam), bypass(other.bypass)
{
    if (bypass)
        bypass->SetFilter(*filter);
}

void CFilterItem::SetFixedValue(int index, double value)
{
    if (index >= 0 && index < std::ssize(mappers))
        mappers[index].fixedValue = value;
}

void CFilterItem::UseParamAsBypass(int mergedIndex)
{
    if (bypass)
        return;

    bypassParam = mergedIndex;
    bypass.emplace();
}

void CFilterItem::SetBypassFadeTime(double milliseconds)
{
    if (bypass)
        bypass->SetFadeTime(milliseconds);
}

void CFilterItem::Initialize(double sampleRate, const FilterSetup& setup, double fadeMilliseconds)
{
    filter->Initialize(sampleRate, setup);
    if (bypass)
        bypass->Initialize(*filter, sampleRate, setup.maxBlockSize);
    SetBypassFadeTime(fadeMilliseconds);
}

void CFilterItem::Reset()
{
    filter->Reset();
    if (bypass)
        bypass->ResetFade();
}

void CFilterItem::FillProperties(const IConstFilterProperties& merged, CFilterProperties& target)
{
    const IConstParamsValues& values = merged.GetParamsValues();
    if (bypass)
        bypass->SetBypass(values.GetValue(bypassParam) < 0.5);

    target.CopyFrom(defaults); // With all flags set.
    if (!std::exchange(defaultsPending, false))
        target.ClearChanges();

    for (int index = 0; index < std::ssize(mappers); ++index)
    {
        const auto [mergedIndex, fixedValue] = mappers[index];
        target.GetParamsValues().SetValue(index, mergedIndex == NoParam ? fixedValue : values.GetValue(mergedIndex));
        if (mergedIndex == NoParam)
            continue;

        Core::IDirty& flag = *target.GetChanges(EPropertyKind::Params).GetItem(index);
        if (merged.GetChanges(EPropertyKind::Params).GetItem(mergedIndex)->IsDirty())
            flag.SetDirty();
        else
            flag.ClearDirty();
    }
}

void CFilterItem::FillVariations(const IConstFilterPropertiesVariations& merged, CFilterPropertiesVariations& target)
{
    FillProperties(merged.GetStartProperties(), target.GetStartProperties());
    FillProperties(merged.GetEndProperties(), target.GetEndProperties());
    for (const EPropertyKind kind : PropertyKinds)
        target.GetVariations(kind).SetCount(0);

    const IConstVariationList& source = merged.GetVariations(EPropertyKind::Params);
    CVariationList& list = target.GetVariations(EPropertyKind::Params);
    list.SetLength(static_cast<int>(mappers.size()));
    list.SetCount(source.GetCount());
    for (int order = 0; order < list.GetCount(); ++order)
    {
        for (int index = 0; index < list.GetLength(); ++index)
        {
            const int mergedIndex = mappers[index].mergedIndex;
            list[order].SetValue(index, mergedIndex == NoParam ? 0 : source.GetItem(order)->GetValue(mergedIndex));
        }
    }
    list.DropTrailingZeros();
}

void CFilterItem::ProcessItem(const FilterBlock& block)
{
    if (bypass)
        bypass->Process(block);
    else
        filter->Process(block);
}

bool CFilterItem::ProcessItemSilence(const FilterBlock& block)
{
    return bypass ? bypass->ProcessSilence(block) : filter->ProcessSilence(block);
}

} // namespace Nuvrel::Audio::DSP
