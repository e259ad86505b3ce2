/*
 * Wraps an inner stereo filter so that its audio passes through a blend before and after it. For
 * each block the start values and variation vectors set the ramp of the mode, the inputs are
 * encoded into `scratch`, the inner filter runs, and its outputs are decoded in place along the
 * same ramp. One parameter belongs to the adapter and steers the blend; the others reach the inner
 * filter with their indices adjusted. Descriptors come from relabelled lists, while output values
 * and change flags come straight from the inner filter.
 */
#include "dsp/adapters/MidSideAdapter.h"

#include "dsp/frame/FilterKinds.h"
#include "dsp/streams/StreamOperations.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
using namespace DataModel;

CMidSideAdapter::CMidSideAdapter(IFilter& inner, const char* firstText, const char* secondText, bool ownParamLast)
    : inner(inner), channels(CountChannels(inner.GetProcessInfo())), ownParamLast(ownParamLast),
      privateParamsInfo(inner.GetPrivateOutputParamsInfo(), firstText, secondText)
{
    ForEachKind([&]<class T>() {
        using CList = TStereoToMidSideInfo<T>;
        std::get<CList>(inputsInfo) = CList(GetInputsInfo<T>(inner), firstText, secondText);
        std::get<CList>(outputsInfo) = CList(GetOutputsInfo<T>(inner), firstText, secondText);
    });
    MergeParams();
}

CMidSideAdapter::CMidSideAdapter(IFilter& inner, const CMidSideAdapter& original)
    : inner(inner), channels(original.channels), ownParamLast(original.ownParamLast), inputsInfo(original.inputsInfo),
      outputsInfo(original.outputsInfo), privateParamsInfo(original.privateParamsInfo), ownParam(original.ownParam),
      blend(original.blend)
{
    // The merged list is joined anew from the lists of this object, so that it does not depend on
    // `original`, which may be destroyed first.
    MergeParams();
}

void CMidSideAdapter::MergeParams()
{
    // With four inner parameters, the own one has index 0 and theirs are 1 to 4. After the swap
    // theirs are 0 to 3 and the own one is 4. `GetFirstInnerParam` and `GetOwnParamIndex` rely on
    // this order.
    mergedParams.SetSources(ownParam, std::get<TStereoToMidSideInfo<ParamValue>>(inputsInfo));
    if (ownParamLast)
    {
        mergedParams.Swap();
    }
}

void CMidSideAdapter::Initialize(double sampleRate, const FilterSetup& setup)
{
    inner.Initialize(sampleRate, setup);
    if (setup.resetToDefaults)
    {
        // The defaults are built from the adapter, not from the inner filter, so that they hold
        // the own parameter at the merged index where `SetAdapterParams` looks for it.
        CFilterProperties defaults;
        defaults.SetDefaults(*this);
        SetAdapterParams(defaults.GetParamsValues(), 0);
    }
    if (setup.maxBlockSize > 0)
    {
        scratch.SetLength(setup.maxBlockSize);
    }
}

void CMidSideAdapter::Uninitialize()
{
    scratch.SetLength(0, true);
    inner.Uninitialize();
}

void CMidSideAdapter::SetProperties(const IConstFilterProperties& properties)
{
    CFilterPropertiesAdapter innerProperties(properties);
    // Only parameters need a range, since the adapter adds nothing to the other kinds. The inner
    // filter counts its own parameters from 0, wherever they start in the merged list.
    innerProperties.SetRange(EPropertyKind::Params, GetFirstInnerParam(), inner.GetInputParamsInfo().GetCount());
    inner.SetProperties(innerProperties);
    SetAdapterParams(properties.GetParamsValues(), 0);
}

void CMidSideAdapter::Process(const FilterBlock& block)
{
    if (CountStreams(block.inputs) >= channels.inputs && CountStreams(block.outputs) >= channels.outputs)
    {
        // The ramp must be set before `Encode` and `Decode`, since both ask the blend whether
        // there is anything to do.
        BeginModeRamp(block.variations);
        FilterBlock innerBlock = AdaptVariations(block);
        innerBlock.inputs = Encode(block);
        inner.Process(innerBlock);
        Decode(block);
    }
    EndModeRamp(block.variations);
}

bool CMidSideAdapter::ProcessSilence(const FilterBlock& block)
{
    bool active = false;
    if (CountStreams(block.outputs) >= channels.outputs)
    {
        BeginModeRamp(block.variations);
        // Nothing is encoded here, because silence stays silence in every mode. The outputs still
        // need decoding, as the inner filter may be sounding out its tail.
        active = inner.ProcessSilence(AdaptVariations(block));
        Decode(block);
    }
    EndModeRamp(block.variations);
    return active;
}

void CMidSideAdapter::BeginModeRamp(const IConstFilterPropertiesVariations* variations)
{
    // Without variations the mode stays where the last call left it, and the higher orders are
    // already zero.
    if (!variations)
    {
        return;
    }
    SetAdapterParams(variations->GetStartProperties().GetParamsValues(), 0);
    const IConstVariationList& vectors = variations->GetVariations(EPropertyKind::Params);
    // Item 0 holds order 1, hence the shift. Orders above `MaxOrder` are ignored, and those that
    // the list lacks stay zero from the last `StopRamp`.
    for (int order = 1; order <= std::min(vectors.GetCount(), CMidSideBlend::MaxOrder); ++order)
    {
        SetAdapterParams(*vectors.GetItem(order - 1), order);
    }
}

void CMidSideAdapter::EndModeRamp(const IConstFilterPropertiesVariations* variations)
{
    if (variations)
    {
        // The higher orders must go, or a following block without variations would glide on.
        // Setting the end value afterwards also removes the rounding errors that the ramp has
        // summed up.
        blend.StopRamp();
        SetAdapterParams(variations->GetEndProperties().GetParamsValues(), 0);
    }
}

/// The block with the inner filter's share of its variations.
FilterBlock CMidSideAdapter::AdaptVariations(FilterBlock block)
{
    if (block.variations)
    {
        // The adapted variations are a member because the returned block points to them and is
        // used after this function has ended.
        innerVariations.SetSource(*block.variations);
        for (const EPropertyKind kind : PropertyKinds)
        {
            const int first = kind == EPropertyKind::Params ? GetFirstInnerParam() : 0;
            innerVariations.SetRange(kind, first, CountInputs(inner, kind));
        }
        block.variations = &innerVariations;
    }
    return block;
}

/// Returns the inputs for the inner filter. Plain left and right need no copy.
const IConstAudioStreams* CMidSideAdapter::Encode(const FilterBlock& block)
{
    // Sized in every mode, so that a switch in the middle of a stream finds the room ready.
    scratch.SetLength(block.count);
    if (channels.inputs == 0)
    {
        // An inner filter without inputs gets the scratch streams in place of whatever the caller
        // passed.
        return &scratch;
    }
    // This holds only if the whole block stays at left and right. A ramp that merely starts there
    // is encoded from its first sample.
    if (blend.IsIdentity())
    {
        return block.inputs;
    }
    blend.EncodeInputs(*block.inputs, scratch, block.count);
    return &scratch;
}

void CMidSideAdapter::Decode(const FilterBlock& block) const
{
    if (channels.outputs != 0 && !blend.IsIdentity())
    {
        blend.DecodeOutputs(*block.outputs, *block.outputs, block.count);
    }
}

const IStringsInfo& CMidSideAdapter::GetInputStringsInfo() const
{
    return std::get<TStereoToMidSideInfo<StringValue>>(inputsInfo);
}

const ICurvesInfo& CMidSideAdapter::GetInputCurvesInfo() const
{
    return std::get<TStereoToMidSideInfo<CurveValue>>(inputsInfo);
}

const ISurfacesInfo& CMidSideAdapter::GetInputSurfacesInfo() const
{
    return std::get<TStereoToMidSideInfo<SurfaceValue>>(inputsInfo);
}

const ICustomPropertiesInfo& CMidSideAdapter::GetInputCustomPropertiesInfo() const
{
    return std::get<TStereoToMidSideInfo<CustomPropertyValue>>(inputsInfo);
}

const IParamsInfo& CMidSideAdapter::GetOutputParamsInfo() const
{
    return std::get<TStereoToMidSideInfo<ParamValue>>(outputsInfo);
}

// The values need no index shift, since the adapter's parameter is an input only and the outputs
// keep the inner filter's order.
const IConstParamsValues& CMidSideAdapter::GetOutputParamsValues() const
{
    return inner.GetOutputParamsValues();
}

const IConstParamsValues& CMidSideAdapter::GetPrivateOutputParamsValues() const
{
    return inner.GetPrivateOutputParamsValues();
}

const IStringsInfo& CMidSideAdapter::GetOutputStringsInfo() const
{
    return std::get<TStereoToMidSideInfo<StringValue>>(outputsInfo);
}

const TIOutputValues<StringValue>& CMidSideAdapter::GetOutputStringsValues() const
{
    return inner.GetOutputStringsValues();
}

IChangeFlags& CMidSideAdapter::GetOutputStringsChanges()
{
    return inner.GetOutputStringsChanges();
}

const ICurvesInfo& CMidSideAdapter::GetOutputCurvesInfo() const
{
    return std::get<TStereoToMidSideInfo<CurveValue>>(outputsInfo);
}

const TIOutputValues<CurveValue>& CMidSideAdapter::GetOutputCurvesValues() const
{
    return inner.GetOutputCurvesValues();
}

IChangeFlags& CMidSideAdapter::GetOutputCurvesChanges()
{
    return inner.GetOutputCurvesChanges();
}

const ISurfacesInfo& CMidSideAdapter::GetOutputSurfacesInfo() const
{
    return std::get<TStereoToMidSideInfo<SurfaceValue>>(outputsInfo);
}

const TIOutputValues<SurfaceValue>& CMidSideAdapter::GetOutputSurfacesValues() const
{
    return inner.GetOutputSurfacesValues();
}

IChangeFlags& CMidSideAdapter::GetOutputSurfacesChanges()
{
    return inner.GetOutputSurfacesChanges();
}

const ICustomPropertiesInfo& CMidSideAdapter::GetOutputCustomPropertiesInfo() const
{
    return std::get<TStereoToMidSideInfo<CustomPropertyValue>>(outputsInfo);
}

const TIOutputValues<CustomPropertyValue>& CMidSideAdapter::GetOutputCustomPropertiesValues() const
{
    return inner.GetOutputCustomPropertiesValues();
}

// As with the other kinds, these are the inner filter's own flags, so a change made through the
// reference reaches it directly.
IChangeFlags& CMidSideAdapter::GetOutputCustomPropertiesChanges()
{
    return inner.GetOutputCustomPropertiesChanges();
}
} // namespace Nuvrel::Audio::DSP
