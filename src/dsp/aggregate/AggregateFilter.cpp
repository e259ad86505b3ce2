#include "dsp/aggregate/AggregateFilter.h"

#include "datamodel/text/EnumToText.h"

namespace Nuvrel::Audio::DSP
{
namespace
{

using namespace DataModel::Objects;

/// Calls map(index, replacement) for each descriptor of a list. Only a prefix or a suffix needs a replacement.
template <class T, class Map>
void MapAll(const TIInfoList<T>& list, const char* prefix, const char* suffix, Map map)
{
    for (int index = 0; index < list.GetCount(); ++index)
    {
        DataModel::TInfo<T> renamed(*list.GetItem(index));
        renamed.SetName((Core::CCharString(prefix) + renamed.GetName() + suffix).GetCString());
        map(index, prefix || suffix ? &renamed : nullptr);
    }
}

} // namespace

CAggregateFilter::CAggregateFilter(int capacity)
{
    items.reserve(capacity);
}

CAggregateFilter::CAggregateFilter(const CAggregateFilter& other)
    : IFilter(other), items(other.items), productInfo(other.productInfo), processInfo(other.processInfo),
      bypassFadeTime(other.bypassFadeTime), scratchProperties(other.scratchProperties),
      scratchVariations(other.scratchVariations), inputParams(other.inputParams), outputParams(other.outputParams),
      privateParams(other.privateParams), strings(other.strings), curves(other.curves), surfaces(other.surfaces),
      customProperties(other.customProperties)
{
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        const auto followClone = [&](auto&... lists) {
            (lists.ReplaceFilter(other.items[index].GetFilter(), items[index].GetFilter()), ...);
        };
        followClone(inputParams, outputParams, privateParams, strings, curves, surfaces, customProperties);
    }
}

void CAggregateFilter::AddFilter(Core::TOwnership<IFilter> filter)
{
    if (!filter)
        return;

    const CFilterItem& item = items.emplace_back(std::move(filter));
    scratchProperties.SetCounts(item.GetFilter());

    const ChannelCounts own = CountChannels(&processInfo);
    const ChannelCounts added = item.GetChannelCounts();
    processInfo.GetInputs().SetCount(std::max(own.inputs, added.inputs));
    processInfo.GetOutputs().SetCount(std::max(own.outputs, added.outputs));
}

int CAggregateFilter::AddBypassParam(const char* name, bool onByDefault)
{
    if (items.empty() || items.back().HasBypass())
        return NoParam;

    const int mergedIndex = inputParams.AppendOwn(CParamInfo(EParamType::Boolean, 0, 1, onByDefault ? 1 : 0, name, "",
                                                             "", std::make_unique<CEnumToText>("Off;On")));
    UseParamAsBypass(mergedIndex);
    return mergedIndex;
}

void CAggregateFilter::UseParamAsBypass(int mergedIndex)
{
    if (!items.empty() && mergedIndex != NoParam)
        items.back().UseParamAsBypass(mergedIndex);
}

void CAggregateFilter::SetBypassFadeTime(double milliseconds)
{
    if (std::exchange(bypassFadeTime, milliseconds) == milliseconds)
        return;

    for (CFilterItem& item : items)
        item.SetBypassFadeTime(milliseconds);
}

void CAggregateFilter::SetParamValue(int index, double value)
{
    if (!items.empty())
        items.back().SetFixedValue(index, value);
}

void CAggregateFilter::MapInputParam(int index, const IConstParamInfo* replacement)
{
    if (!items.empty())
        items.back().MapParam(index, inputParams.Append(items.back().GetFilter(), index, replacement));
}

void CAggregateFilter::MapInputParams(const char* prefix, const char* suffix)
{
    if (items.empty())
        return;

    MapAll<DataModel::ParamValue>(items.back().GetFilter().GetInputParamsInfo(), prefix, suffix,
                                  [this](int index, const auto* replacement) { MapInputParam(index, replacement); });
}

template <class T>
void CAggregateFilter::MapOutput(TMergedOutputs<T>& outputs, int index, const DataModel::TIConstInfo<T>* replacement)
{
    if (!items.empty())
        outputs.Append(items.back().GetFilter(), index, replacement);
}

template <class T>
void CAggregateFilter::MapOutputs(TMergedOutputs<T>& outputs, const char* prefix, const char* suffix)
{
    if (items.empty())
        return;

    MapAll<T>(outputs.GetInfo().GetDescriptorsOf(items.back().GetFilter()), prefix, suffix,
              [&](int index, const auto* replacement) { MapOutput(outputs, index, replacement); });
}

void CAggregateFilter::MapOutputParam(int index, const IConstParamInfo* replacement)
{
    MapOutput(outputParams, index, replacement);
}

void CAggregateFilter::MapOutputParams(const char* prefix, const char* suffix)
{
    MapOutputs(outputParams, prefix, suffix);
}

void CAggregateFilter::MapPrivateOutputParam(int index, const IConstParamInfo* replacement)
{
    MapOutput(privateParams, index, replacement);
}

void CAggregateFilter::MapPrivateOutputParams(const char* prefix, const char* suffix)
{
    MapOutputs(privateParams, prefix, suffix);
}

void CAggregateFilter::MapOutputString(int index, const IConstStringInfo* replacement)
{
    MapOutput(strings, index, replacement);
}

void CAggregateFilter::MapOutputStrings(const char* prefix, const char* suffix)
{
    MapOutputs(strings, prefix, suffix);
}

void CAggregateFilter::MapOutputCurve(int index, const IConstCurveInfo* replacement)
{
    MapOutput(curves, index, replacement);
}

void CAggregateFilter::MapOutputCurves(const char* prefix, const char* suffix)
{
    MapOutputs(curves, prefix, suffix);
}

void CAggregateFilter::MapOutputSurface(int index, const IConstSurfaceInfo* replacement)
{
    MapOutput(surfaces, index, replacement);
}

void CAggregateFilter::MapOutputSurfaces(const char* prefix, const char* suffix)
{
    MapOutputs(surfaces, prefix, suffix);
}

void CAggregateFilter::MapOutputCustomProperty(int index, const IConstCustomPropertyInfo* replacement)
{
    MapOutput(customProperties, index, replacement);
}

void CAggregateFilter::MapOutputCustomProperties(const char* prefix, const char* suffix)
{
    MapOutputs(customProperties, prefix, suffix);
}

void CAggregateFilter::Initialize(double sampleRate, const FilterSetup& setup)
{
    for (CFilterItem& item : items)
    {
        item.Initialize(sampleRate, setup, bypassFadeTime);
        scratchVariations.Prepare(item.GetFilter(), setup.processingMode);
    }
}

void CAggregateFilter::Uninitialize()
{
    for (const CFilterItem& item : items)
        item.GetFilter().Uninitialize();
}

void CAggregateFilter::SetProperties(const IConstFilterProperties& properties)
{
    for (CFilterItem& item : items)
    {
        item.FillProperties(properties, scratchProperties);
        item.GetFilter().SetProperties(scratchProperties);
    }
}

void CAggregateFilter::Reset()
{
    for (CFilterItem& item : items)
        item.Reset();
}

void CAggregateFilter::ComputeOutputs()
{
    for (const CFilterItem& item : items)
        item.GetFilter().ComputeOutputs();
    outputParams.Gather();
    privateParams.Gather();
}

void CAggregateFilter::UpdateOutputData()
{
    for (const CFilterItem& item : items)
        item.GetFilter().UpdateOutputData();
    strings.Gather();
    curves.Gather();
    surfaces.Gather();
    customProperties.Gather();
}

FilterBlock CAggregateFilter::GetItemBlock(CFilterItem& item, const FilterBlock& block)
{
    FilterBlock itemBlock = block;
    if (block.variations)
    {
        item.FillVariations(*block.variations, scratchVariations);
        itemBlock.variations = &scratchVariations;
    }
    return itemBlock;
}

} // namespace Nuvrel::Audio::DSP
