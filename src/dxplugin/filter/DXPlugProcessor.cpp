/*
 * Runs the host's audio through the plug-in's filter, one stretch at a time. StartStreaming
 * readies the internals and refreshes the outputs; Process then turns samples into floats, adds
 * the automation ramps, runs the filter or its bypass, and writes the samples back; AfterBlock
 * publishes computed outputs. StopStreaming ends the captures and frees the converter. The count
 * of silent frames carries over between calls of Process and decides when the tail is over. A
 * publication that fails is remembered in a flag and tried again after a later block.
 */
#include "dxplugin/filter/DXPlugProcessor.h"

#include "dxplugin/processing/RampStreams.h"
#include "plugin/internals/PluginObjectLists.h"
#include "plugin/midi/MIDIController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace NuvrelExt::DXPlugin
{
using namespace Nuvrel::Audio;

namespace
{

/// Below this a sample counts as silence.
constexpr double silenceThreshold = 1e-10;

constexpr int bypassMediaIndex = 0;
// The bypass is on from exactly this value upwards, so 0.5 bypasses and 0.49 does not.
constexpr double bypassThreshold = 0.5;

// The values index the list of variations for the parameters, and RampOrders is their count, 2. A
// new order belongs before it.
enum ERampOrder
{
    Slope,
    Curvature,
    RampOrders
};

} // namespace

// The adapters are built from the internals, which must therefore stay declared before them in the
// class, as members are constructed in order of declaration. Output adapters get the number of
// inputs as their last argument where input adapters get 0: with 12 inputs, that is 12.
CDXPlugProcessor::CDXPlugProcessor(PluginDefinition&& definition, Plugin::IStaticSettings* settings)
    : internals(std::move(definition), settings),
      inputAdapters(internals.GetInputParamsInfo(), internals.GetMIDIController().GetInputSettings(), 0),
      outputAdapters(internals.GetOutputParamsInfo(), internals.GetMIDIController().GetOutputSettings(),
                     internals.GetInputParamsInfo().GetCount())
{
}

CDXPlugProcessor::~CDXPlugProcessor() = default;

// Formats

int CDXPlugProcessor::GetChannelCount() const
{
    const DSP::ChannelCounts counts = DSP::CountChannels(GetFilter().GetIOConfiguration());
    return counts.outputs != 0 ? counts.outputs : counts.inputs;
}

HRESULT CDXPlugProcessor::CheckMediaType(const WAVEFORMATEX& format) const
{
    const int channels = GetChannelCount();
    return channels == 0 || format.nChannels == channels ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

HRESULT CDXPlugProcessor::CheckTransform(const WAVEFORMATEX& input, const WAVEFORMATEX& output) const
{
    // The sample rate takes no part in this comparison.
    const bool matching = input.nChannels == output.nChannels && input.wBitsPerSample == output.wBitsPerSample;
    return matching ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

void CDXPlugProcessor::SuggestChannels(WAVEFORMATEX& format) const
{
    if (const int channels = GetChannelCount(); channels != 0)
        format.nChannels = static_cast<WORD>(channels);
}

// Streaming

HRESULT CDXPlugProcessor::Initialize()
{
    // The preset has to be loaded before the neutral values are taken, or the host's automation
    // would rest on the values from before it.
    internals.LoadDefaultPreset();
    if (mediaParams)
        mediaParams->SetNeutralToCurrent();
    silentSamples = 0;
    return S_OK;
}

HRESULT CDXPlugProcessor::StartStreaming()
{
    gate.NoteBlock(); // Every input reaches the filter here.
    internals.StartStreaming(inputFormat.nSamplesPerSec, {.resetToDefaults = false,
                                                          .maxBlockSize = DSP::UnknownBlockSize,
                                                          .processingMode = DSP::DefaultVariationOrders,
                                                          .ioConfigurationIndex = DSP::DefaultConfiguration});

    const Plugin::IMIDICCSettings& settings = internals.GetMIDIController().GetOutputSettings();
    for (int index = 0; index < outputAdapters.GetCount(); ++index)
    {
        // Only outputs whose automation is enabled start a capture. StopStreaming ends the capture
        // of each adapter without asking the settings, so a setting changed in between leaves none
        // open.
        if (settings.GetItem(index)->IsAutomationEnabled())
            outputAdapters[index].BeginCapture();
    }
    // Gives the host and the editor values computed from the present inputs before the first block
    // arrives.
    Refresh();
    return S_OK;
}

HRESULT CDXPlugProcessor::StopStreaming()
{
    for (auto& adapter : inputAdapters)
        adapter.EndCapture();
    for (auto& adapter : outputAdapters)
        adapter.EndCapture();
    converter.Free();
    return S_OK;
}

// The steps depend on each other: the ramps and the float buffers must be ready before the filter
// block is put together, and the output is converted only after the filter has run. An input
// record without data is treated like no input at all.
HRESULT CDXPlugProcessor::Process(std::int64_t position, SampleBufferView* input, SampleBufferView& output)
{
    gate.NoteBlock();

    const int frames = output.count;
    std::byte* inputBytes = input ? input->GetData() : nullptr;
    std::byte* outputBytes = output.GetData();
    if (!outputBytes)
        return S_FALSE;
    const bool hasInput = inputBytes != nullptr;

    const DSP::IConstFilterPropertiesVariations* variations = PrepareParamRamps(frames);

    // BlockStreams has room for two channels, so the counts are capped there. They then multiply
    // the frames: 512 stereo frames are 1024 samples.
    const int inputChannels = std::min<int>(inputFormat.nChannels, maxChannels);
    const int outputChannels = std::min<int>(outputFormat.nChannels, maxChannels);
    const FloatBlock floats =
        converter.ConvertInput(inputBytes, outputBytes, inputFormat.wBitsPerSample, inputChannels * frames,
                               outputChannels * frames, IsSameWaveFormat(inputFormat, outputFormat));
    if (!floats.output)
        return S_FALSE;

    // Whatever the buffer held before, a block without input starts from silence.
    if (!hasInput)
        std::fill_n(floats.output, outputChannels * frames, 0.0f);
    const bool silent = hasInput && IsSilent(floats.input, inputChannels * frames);

    // A filter that only listens is given no outputs at all: in the host's own buffer they would be its input, which
    // a bypass or a silence would write over.
    PointStreams(inputStreams, const_cast<float*>(floats.input), hasInput ? inputChannels : 0, frames, position);
    PointStreams(outputStreams, floats.output, HasAudioOutputs() ? outputChannels : 0, frames, position);

    DSP::CFilterBypassManager& bypass = internals.GetBypassManager();
    // Read anew for each stretch, so automation can switch the bypass between two stretches of one
    // block. Without media parameters the bypass is off.
    bypass.SetBypass(mediaParams && mediaParams->GetCurrentValue(bypassMediaIndex) >= bypassThreshold);

    // Without input the block carries a null list of inputs, while the list of outputs is always
    // there and is empty for a filter that only listens.
    const DSP::FilterBlock block{.inputs = hasInput ? &inputStreams.list : nullptr,
                                 .outputs = &outputStreams.list,
                                 .count = frames,
                                 .variations = variations};
    // The size in bytes, for copying frames unconverted: 512 frames of 16-bit stereo, at 4 bytes
    // each, take 2048.
    const size_t inputSize = static_cast<size_t>(frames) * inputFormat.nBlockAlign;
    bool passedOn = false;
    HRESULT result = S_OK;
    // A filter without audio inputs never comes here, since silence at its input says nothing
    // about what it will play.
    if ((!hasInput || silent) && HasAudioInputs())
    {
        silentSamples += frames;
        // When ProcessSilence returns false, the silent input is copied as it is, and passedOn
        // keeps the conversion below from writing over it.
        if (!bypass.ProcessSilence(block) && hasInput && inputBytes != outputBytes)
        {
            std::memcpy(outputBytes, inputBytes, inputSize);
            passedOn = true;
        }
        // Silent input counts towards the tail too. With a tail of 1000 frames and stretches of
        // 512, the first stretch without input gives S_OK and the second, at 1024, S_FALSE. Had
        // 600 silent frames come before the end, the first would already reach 1112 and finish.
        // Silent input itself gives S_OK, however long it lasts.
        result = !hasInput && silentSamples > internals.GetFilter().GetTailLength() ? S_FALSE : S_OK;
    }
    else
    {
        silentSamples = 0;
        bypass.Process(block);
        // Only a filter without audio inputs gets here without input, and it reports the end at
        // once, whatever its tail.
        result = hasInput ? S_OK : S_FALSE;
    }

    // A filter without audio outputs has nothing to say about the signal, which therefore passes as it came:
    // converting it to floats and back would change integer samples.
    if (hasInput && !HasAudioOutputs())
    {
        // With a shared buffer the samples are already in place, and memcpy must not be given
        // overlapping ranges.
        if (inputBytes != outputBytes && !passedOn)
            std::memcpy(outputBytes, inputBytes, inputSize);
    }
    else if (!passedOn)
    {
        // Also writes the silence filled in above when a filter that only listens is called
        // without input.
        CSampleConverter::ConvertOutput(floats.output, outputBytes, outputFormat.wBitsPerSample,
                                        outputChannels * frames);
    }

    internals.AddProcessedSamples(frames);
    internals.GetVariations().Advance();
    return result;
}

// Lays the host's automation envelopes over the linear ramps that the internals prepare. Both use
// the same variations object, so a parameter without an envelope keeps its linear ramp. The result
// is null if the internals prepared nothing and no envelope is active.
const DSP::IConstFilterPropertiesVariations* CDXPlugProcessor::PrepareParamRamps(int count)
{
    DSP::CFilterPropertiesVariations* linear = internals.PrepareVariations(count);
    if (!mediaParams || count <= 0)
        return linear;

    DSP::CFilterPropertiesVariations& variations = internals.GetVariations();
    DSP::CVariationList& ramps = variations.GetVariations(DSP::EPropertyKind::Params);
    // Counted before the list is resized, as it tells which orders the internals have filled. With
    // one linear order, the loop below clears only the curvature of a parameter without an
    // envelope; with none it clears both orders, so no values of an earlier block remain.
    const int linearOrders = linear ? ramps.GetCount() : 0;
    ramps.SetCount(RampOrders);

    bool automated = false;
    for (int index = 0; index < ramps.GetLength(); ++index)
    {
        // Media parameters and input adapters share one numbering, in which the filter's own
        // parameters start at FirstFilterParamIndex, after entries such as the bypass.
        const int mediaIndex = index + Plugin::FirstFilterParamIndex;
        const std::optional<EnvelopeMotion> motion = mediaParams->GetEnvelopeMotion(mediaIndex);
        if (motion)
        {
            const CDXParamAdapter& adapter = inputAdapters[mediaIndex];
            // The envelope moves in the host's control values, so the fit converts them through
            // the adapter. That conversion can bend a straight envelope, which a slope alone would
            // not follow.
            const QuadraticRamp ramp =
                FitQuadraticRamp(*motion, count, [&](float control) { return adapter.ControlToParam(control); });
            ramps[Slope].SetValue(index, ramp.slope);
            ramps[Curvature].SetValue(index, ramp.curvature);
            variations.GetStartProperties().GetParamsValues().SetValue(index, ramp.start);
            variations.GetEndProperties().GetParamsValues().SetValue(index, ramp.end);
            // A ramp that ends where it starts does not mark its parameter as changed.
            if (ramp.end != ramp.start)
                variations.GetEndProperties().GetChanges(DSP::EPropertyKind::Params).GetItem(index)->SetDirty();
            automated = true;
        }
        else
        {
            for (int order = linearOrders; order < RampOrders; ++order)
                ramps[order].SetValue(index, 0);
        }
    }
    UpdateNonZeroStreamCount(ramps);
    return automated ? &variations : linear;
}

void CDXPlugProcessor::PointStreams(BlockStreams& streams, float* samples, int channels, int count,
                                    std::int64_t position)
{
    // The samples are interleaved, so the streams share one buffer and differ in their offset. For
    // 512 stereo frames the length is 1024 and the step 2: channel 0 takes samples 0, 2, 4 and
    // channel 1 takes 1, 3, 5. With 0 channels the list comes out empty.
    for (int channel = 0; channel < channels; ++channel)
        streams.channels[channel] = CAudioStream(samples, channel, channels * count, channels, position);
    streams.list = CAudioStreams(channels, streams.channels.data());
}

bool CDXPlugProcessor::IsSilent(const float* samples, int count) const
{
    // A sample exactly at the threshold is still silent, an empty range counts as silent, and a
    // NaN does not, because its comparison fails.
    return std::all_of(samples, samples + count,
                       [](float sample) { return std::abs(static_cast<double>(sample)) <= silenceThreshold; });
}

bool CDXPlugProcessor::HasAudioInputs() const
{
    return DSP::CountChannels(GetFilter().GetIOConfiguration()).inputs > 0;
}

bool CDXPlugProcessor::HasAudioOutputs() const
{
    return DSP::CountChannels(GetFilter().GetIOConfiguration()).outputs > 0;
}

const DSP::IFilter& CDXPlugProcessor::GetFilter() const
{
    // The internals hand the filter out for driving it; asking it about its channels changes nothing.
    return const_cast<Plugin::CAudioPluginInternals&>(internals).GetFilter();
}

// Outputs

void CDXPlugProcessor::AfterBlock(bool report)
{
    DSP::IOutputDataSync& sync = internals.GetOutputDataSync();
    if (sync.IsDue())
    {
        sync.ResetCount();
        DSP::IFilter& filter = internals.GetFilter();
        filter.ComputeOutputs();

        const Plugin::IMIDICCSettings& settings = internals.GetMIDIController().GetOutputSettings();
        const DSP::IConstParamsValues& values = filter.GetOutputParamsValues();
        for (int index = 0; index < outputAdapters.GetCount(); ++index)
        {
            const double value = values.GetValue(index);
            // Without `report`, or with automation disabled, the adapter still takes the new value
            // but the host isn't told. The MIDI output gets the value either way.
            if (report && settings.GetItem(index)->IsAutomationEnabled())
                outputAdapters[index].SetValue(value);
            else
                outputAdapters[index].SetValueSilently(value);
            SendMIDIOutput(index, value);
        }
        PublishOutputs();
    }
    // Makes up for an attempt that failed, in an earlier block or just above, even when no new
    // outputs are due.
    if (publishingPending)
        PublishOutputs();
}

void CDXPlugProcessor::Refresh()
{
    // The inputs must reach the filter before it computes, or the outputs would reflect the old
    // values. The adapters are set silently, so a refresh is not recorded as automation.
    internals.PushInputsToFilter();
    DSP::IFilter& filter = internals.GetFilter();
    filter.ComputeOutputs();
    const DSP::IConstParamsValues& values = filter.GetOutputParamsValues();
    for (int index = 0; index < outputAdapters.GetCount(); ++index)
        outputAdapters[index].SetValueSilently(values.GetValue(index));
    PublishOutputs();
}

void CDXPlugProcessor::PublishOutputs()
{
    // A success clears the flag and a failure sets it, leaving the next attempt to AfterBlock or
    // another refresh instead of looping here.
    publishingPending = !internals.PublishOutputs(false);
}

void CDXPlugProcessor::SendMIDIOutput(int, double)
{
    // A processor on its own has nowhere to send MIDI to.
}

} // namespace NuvrelExt::DXPlugin
