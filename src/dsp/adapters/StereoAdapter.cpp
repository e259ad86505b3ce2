/*
 * Runs two mono filters side by side as one stereo filter, the left on channel 0 and the right on
 * channel 1. Both get the same setup, properties and variations, and each works on a copy of the
 * block whose streams are narrowed to its channel. Output values are joined with the left filter's
 * first. Their descriptors are doubled from the left filter alone, so the right one must declare
 * the same outputs in the same order.
 */
#include "dsp/adapters/StereoAdapter.h"

#include "dsp/frame/FilterKinds.h"
#include "foundation/containers/VectorAdapter.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
using namespace DataModel;

namespace
{
constexpr int LeftChannel = 0;
constexpr int RightChannel = 1;

/// Twice the channels of a mono filter, each described as its first one is.
CProcessInfo DoubleChannels(const IIOConfiguration* mono)
{
    const ChannelCounts counts = CountChannels(mono);
    // A filter with one input and one output gives two of each; one with no input and one output
    // gives none and two. Where a count is 0 the loop below does not run, so item 0 is not asked
    // for.
    CProcessInfo stereo(2 * counts.inputs, 2 * counts.outputs);
    for (CInputInfo& input : stereo.GetInputs())
    {
        input.CopyFrom(*mono->GetInputs().GetItem(0));
    }
    for (COutputInfo& output : stereo.GetOutputs())
    {
        output.CopyFrom(*mono->GetOutputs().GetItem(0));
    }
    return stereo;
}

/// Narrows `window` to one channel of `streams`. It stays empty on a side where the filter has no channels.
template <class Window, class Streams>
Streams* SelectChannel(Window& window, Streams* streams, int channel, int declaredChannels)
{
    // This comes before the null check, so that a filter without channels on this side gets an
    // empty list even if the caller passes null.
    if (declaredChannels == 0)
    {
        return &window;
    }
    if (!streams)
    {
        return nullptr;
    }
    // The result points to `window`, which must therefore live until the filter has finished with
    // the block.
    window.SetWindow(*streams, channel, 1);
    return &window;
}
} // namespace

// `channels` is counted from `processInfo`, which must stay declared before it, as members are
// initialized in the order of their declaration.
CStereoAdapter::CStereoAdapter(IFilter& left, IFilter& right)
    : left(left), right(right), processInfo(DoubleChannels(left.GetProcessInfo())),
      channels(CountChannels(&processInfo)), outputSync(left, right)
{
    ForEachKind([&]<class T>() {
        std::get<TOutputs<T>>(outputs).descriptors.Assign(GetOutputsInfo<T>(left));
        // Parameters have no change flags to join.
        if constexpr (KindOf<T> != EPropertyKind::Params)
        {
            outputChanges[KindOf<T>].SetSources(GetOutputChanges<T>(left), GetOutputChanges<T>(right));
        }
    });
    privateParams.descriptors.Assign(left.GetPrivateOutputParamsInfo());
    // The joined values must be usable before the first `UpdateOutputData`.
    JoinOutputValues();
}

void CStereoAdapter::Initialize(double sampleRate, const FilterSetup& setup)
{
    left.Initialize(sampleRate, setup);
    right.Initialize(sampleRate, setup);
}

void CStereoAdapter::Uninitialize()
{
    left.Uninitialize();
    right.Uninitialize();
}

void CStereoAdapter::SetProperties(const IConstFilterProperties& properties)
{
    left.SetProperties(properties);
    right.SetProperties(properties);
}

int CStereoAdapter::GetTailLength() const
{
    // The adapter sounds until the slower side has died away: tails of 480 and 512 give 512.
    return std::max(left.GetTailLength(), right.GetTailLength());
}

int CStereoAdapter::GetLatency() const
{
    return std::max(left.GetLatency(), right.GetLatency());
}

void CStereoAdapter::Process(const FilterBlock& block)
{
    ProcessChannel(left, LeftChannel, block);
    ProcessChannel(right, RightChannel, block);
}

bool CStereoAdapter::ProcessSilence(const FilterBlock& block)
{
    // Each result is stored first, because `||` on the calls themselves would skip the right
    // filter whenever the left one is active.
    const bool leftActive = ProcessSilentChannel(left, LeftChannel, block);
    const bool rightActive = ProcessSilentChannel(right, RightChannel, block);
    return leftActive || rightActive;
}

// The block is taken by value, so that narrowing its streams affects neither the caller nor the
// other channel. Both windows are locals that last through the call to `mono`.
void CStereoAdapter::ProcessChannel(IFilter& mono, int channel, FilterBlock block) const
{
    Containers::TConstVectorAdapter<IAudioStream> input;
    Containers::TVectorAdapter<IAudioStream> output;
    block.inputs = SelectChannel(input, block.inputs, channel, channels.inputs);
    block.outputs = SelectChannel(output, block.outputs, channel, channels.outputs);
    mono.Process(block);
}

bool CStereoAdapter::ProcessSilentChannel(IFilter& mono, int channel, FilterBlock block) const
{
    Containers::TVectorAdapter<IAudioStream> output;
    block.outputs = SelectChannel(output, block.outputs, channel, channels.outputs);
    return mono.ProcessSilence(block);
}

void CStereoAdapter::Reset()
{
    left.Reset();
    right.Reset();
}

void CStereoAdapter::ComputeOutputs()
{
    left.ComputeOutputs();
    right.ComputeOutputs();
}

void CStereoAdapter::UpdateOutputData()
{
    left.UpdateOutputData();
    right.UpdateOutputData();
    // This must follow both updates, so that the joined lists refer to the values that each filter
    // gives out from now on.
    JoinOutputValues();
}

void CStereoAdapter::JoinOutputValues()
{
    ForEachKind([this]<class T>() {
        std::get<TOutputs<T>>(outputs).values.SetSources(GetOutputValues<T>(left), GetOutputValues<T>(right));
    });
    privateParams.values.SetSources(left.GetPrivateOutputParamsValues(), right.GetPrivateOutputParamsValues());
}

const IParamsInfo& CStereoAdapter::GetOutputParamsInfo() const
{
    return std::get<TOutputs<ParamValue>>(outputs).descriptors;
}

const IConstParamsValues& CStereoAdapter::GetOutputParamsValues() const
{
    return std::get<TOutputs<ParamValue>>(outputs).values;
}

// For n strings per filter, index i belongs to the left one and i + n to the right one, in the
// descriptors as in the values. The other kinds follow the same rule.
const IStringsInfo& CStereoAdapter::GetOutputStringsInfo() const
{
    return std::get<TOutputs<StringValue>>(outputs).descriptors;
}

const TIOutputValues<StringValue>& CStereoAdapter::GetOutputStringsValues() const
{
    return std::get<TOutputs<StringValue>>(outputs).values;
}

IChangeFlags& CStereoAdapter::GetOutputStringsChanges()
{
    return outputChanges[EPropertyKind::Strings];
}

const ICurvesInfo& CStereoAdapter::GetOutputCurvesInfo() const
{
    return std::get<TOutputs<CurveValue>>(outputs).descriptors;
}

const TIOutputValues<CurveValue>& CStereoAdapter::GetOutputCurvesValues() const
{
    return std::get<TOutputs<CurveValue>>(outputs).values;
}

IChangeFlags& CStereoAdapter::GetOutputCurvesChanges()
{
    return outputChanges[EPropertyKind::Curves];
}

const ISurfacesInfo& CStereoAdapter::GetOutputSurfacesInfo() const
{
    return std::get<TOutputs<SurfaceValue>>(outputs).descriptors;
}

const TIOutputValues<SurfaceValue>& CStereoAdapter::GetOutputSurfacesValues() const
{
    return std::get<TOutputs<SurfaceValue>>(outputs).values;
}

IChangeFlags& CStereoAdapter::GetOutputSurfacesChanges()
{
    return outputChanges[EPropertyKind::Surfaces];
}

const ICustomPropertiesInfo& CStereoAdapter::GetOutputCustomPropertiesInfo() const
{
    return std::get<TOutputs<CustomPropertyValue>>(outputs).descriptors;
}

const TIOutputValues<CustomPropertyValue>& CStereoAdapter::GetOutputCustomPropertiesValues() const
{
    return std::get<TOutputs<CustomPropertyValue>>(outputs).values;
}

// The flags are joined once, in the constructor, unlike the values, which are joined again after
// each update.
IChangeFlags& CStereoAdapter::GetOutputCustomPropertiesChanges()
{
    return outputChanges[EPropertyKind::CustomProperties];
}
} // namespace Nuvrel::Audio::DSP
