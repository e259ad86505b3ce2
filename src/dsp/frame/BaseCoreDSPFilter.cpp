/*
 * Supplies the common behaviour of a filter around the hooks of a concrete one. Initialize
 * prepares the state that the hooks rely on, and the two processing calls share a counter of
 * silent samples that decides between running the filter and letting it idle. During the tail the
 * filter sees an ordinary block whose inputs are silence. The remaining getters answer from the
 * stored descriptors or with shared empty lists.
 */
#include "dsp/frame/BaseCoreDSPFilter.h"

#include "dsp/frame/EmptyLists.h"
#include "dsp/streams/EmptyStreams.h"
#include "dsp/streams/StreamOperations.h"

#include <limits>

namespace Nuvrel::Audio::DSP
{
using namespace DataModel;

void CBaseCoreDSPFilter::Initialize(double rate, const FilterSetup& setup)
{
    // The index and the rate are stored before the hook runs, so that OnInitialize can already ask
    // for the configuration in use and the sample rate.
    ioConfigurationIndex = setup.ioConfigurationIndex;
    sampleRate = rate;
    OnInitialize(setup);
    if (setup.resetToDefaults)
    {
        CFilterProperties defaults;
        // Defaults come after OnInitialize, so that SetParams finds whatever that hook has sized,
        // and before OnReset, so that the reset sees the final values.
        defaults.SetDefaults(*this);
        SetProperties(defaults);
    }
    silenceCounter = 0;
    OnReset();
}

void CBaseCoreDSPFilter::SetProperties(const IConstFilterProperties& properties)
{
    if (HasPropertyChanges(properties, EPropertyKind::Params))
    {
        SetParams(properties.GetParamsValues());
    }
}

const IIOConfiguration* CBaseCoreDSPFilter::GetIOConfiguration() const
{
    const IProcessInfo* const info = GetProcessInfo();
    // With two alternatives, 0 and 1 select one of them, while -1 or 2 falls back to the process
    // information itself, which is a configuration too. Without process information the result is
    // null.
    if (info && ioConfigurationIndex >= 0 && ioConfigurationIndex < info->GetIOConfigurations().GetCount())
    {
        return info->GetIOConfigurations().GetItem(ioConfigurationIndex);
    }
    return info;
}

void CBaseCoreDSPFilter::Process(const FilterBlock& block)
{
    silenceCounter = 0;
    if (block.inputs && block.outputs)
    {
        ProcessBlock(*block.inputs, *block.outputs, block.count, block.variations);
    }
    PostProcess(block);
}

bool CBaseCoreDSPFilter::ProcessSilence(const FilterBlock& block)
{
    if (!block.outputs)
    {
        return false;
    }
    // This is decided before the block is counted, so a block in which the tail ends is still
    // processed whole. With a tail of 1000 samples and blocks of 512, the counter reads 0, 512 and
    // 1024: two blocks are processed and the third idles. A tail of 0 idles at once.
    const bool active = silenceCounter < GetTailLength() || IsAlwaysActive();
    CountSilence(block.count);
    if (active)
    {
        ProcessTail(block);
    }
    else
    {
        Idle(block);
    }
    return active;
}

void CBaseCoreDSPFilter::ProcessTail(const FilterBlock& block)
{
    // The silence needs as many channels as the configuration in use has inputs, because
    // ProcessBlock takes a reference and cannot be given null.
    const CEmptyStreams silence(CountChannels(GetIOConfiguration()).inputs, block.count);
    FilterBlock silentBlock = block;
    silentBlock.inputs = &silence;
    ProcessBlock(silence, *block.outputs, block.count, block.variations);
    // PostProcess gets the altered copy, so that it sees the same silent inputs as ProcessBlock
    // did.
    PostProcess(silentBlock);
}

void CBaseCoreDSPFilter::Idle(const FilterBlock& block)
{
    // ProcessBlock, which would apply the variations, is not called here. Setting the start values
    // before the skip and the end values after it keeps the inputs current for when the signal
    // returns.
    if (block.variations)
    {
        SetProperties(block.variations->GetStartProperties());
    }
    Skip(block.count);
    ClearStreams(*block.outputs);
    if (block.variations)
    {
        SetProperties(block.variations->GetEndProperties());
    }
}

void CBaseCoreDSPFilter::CountSilence(int count)
{
    // Comparing with the room that is left avoids signed overflow, which is undefined. A block
    // that no longer fits leaves the counter as it is, so a long silence never wraps round and
    // wakes the tail again.
    if (count > 0 && count <= std::numeric_limits<std::int64_t>::max() - silenceCounter)
    {
        silenceCounter += count;
    }
}

void CBaseCoreDSPFilter::ComputeOutputs()
{
    ComputeOutputParams();
    ComputeOutputData();
}

const IParamsInfo& CBaseCoreDSPFilter::GetInputParamsInfo() const
{
    // The tuple holds one list for each kind, so the type alone picks the right one.
    return std::get<TInfoList<ParamValue>>(inputsInfo);
}

const IStringsInfo& CBaseCoreDSPFilter::GetInputStringsInfo() const
{
    return std::get<TInfoList<StringValue>>(inputsInfo);
}

const ICurvesInfo& CBaseCoreDSPFilter::GetInputCurvesInfo() const
{
    return std::get<TInfoList<CurveValue>>(inputsInfo);
}

const ISurfacesInfo& CBaseCoreDSPFilter::GetInputSurfacesInfo() const
{
    return std::get<TInfoList<SurfaceValue>>(inputsInfo);
}

const ICustomPropertiesInfo& CBaseCoreDSPFilter::GetInputCustomPropertiesInfo() const
{
    return std::get<TInfoList<CustomPropertyValue>>(inputsInfo);
}

const IParamsInfo& CBaseCoreDSPFilter::GetOutputParamsInfo() const
{
    return std::get<TInfoList<ParamValue>>(outputsInfo);
}

const IConstParamsValues& CBaseCoreDSPFilter::GetOutputParamsValues() const
{
    return NoOutputValues<ParamValue>();
}

const IParamsInfo& CBaseCoreDSPFilter::GetPrivateOutputParamsInfo() const
{
    // Private outputs have no stored list here, unlike the other kinds. A filter that has some
    // overrides this getter as well as the one for their values.
    return NoDescriptors<ParamValue>();
}

const IConstParamsValues& CBaseCoreDSPFilter::GetPrivateOutputParamsValues() const
{
    return NoOutputValues<ParamValue>();
}

const IStringsInfo& CBaseCoreDSPFilter::GetOutputStringsInfo() const
{
    return std::get<TInfoList<StringValue>>(outputsInfo);
}

const TIOutputValues<StringValue>& CBaseCoreDSPFilter::GetOutputStringsValues() const
{
    return NoOutputValues<StringValue>();
}

IChangeFlags& CBaseCoreDSPFilter::GetOutputStringsChanges()
{
    return NoChangeFlags();
}

const ICurvesInfo& CBaseCoreDSPFilter::GetOutputCurvesInfo() const
{
    return std::get<TInfoList<CurveValue>>(outputsInfo);
}

const TIOutputValues<CurveValue>& CBaseCoreDSPFilter::GetOutputCurvesValues() const
{
    return NoOutputValues<CurveValue>();
}

IChangeFlags& CBaseCoreDSPFilter::GetOutputCurvesChanges()
{
    return NoChangeFlags();
}

const ISurfacesInfo& CBaseCoreDSPFilter::GetOutputSurfacesInfo() const
{
    return std::get<TInfoList<SurfaceValue>>(outputsInfo);
}

const TIOutputValues<SurfaceValue>& CBaseCoreDSPFilter::GetOutputSurfacesValues() const
{
    return NoOutputValues<SurfaceValue>();
}

IChangeFlags& CBaseCoreDSPFilter::GetOutputSurfacesChanges()
{
    return NoChangeFlags();
}

const ICustomPropertiesInfo& CBaseCoreDSPFilter::GetOutputCustomPropertiesInfo() const
{
    return std::get<TInfoList<CustomPropertyValue>>(outputsInfo);
}

const TIOutputValues<CustomPropertyValue>& CBaseCoreDSPFilter::GetOutputCustomPropertiesValues() const
{
    return NoOutputValues<CustomPropertyValue>();
}

IChangeFlags& CBaseCoreDSPFilter::GetOutputCustomPropertiesChanges()
{
    return NoChangeFlags();
}

const ILegacyPresets& CBaseCoreDSPFilter::GetLegacyPresets() const
{
    return NoLegacyPresets();
}
} // namespace Nuvrel::Audio::DSP
