/*
 * Drives a filter and switches between its output and the dry input, which is delayed by the
 * filter's latency so that both stay aligned. A switch with a fade runs in two stages: one ramps
 * the input of the filter while the dry signal is heard, the other blends the dry signal with the
 * filter's output. Enabling takes the input stage first, bypassing the output stage first.
 * Initialize must come before SetFadeTime, which uses the rate and latency stored there.
 */
#include "dsp/frame/FilterBypassManager.h"

#include "dsp/streams/EmptyStreams.h"
#include "dsp/streams/StreamOperations.h"

#include <algorithm>
#include <cstring>

namespace Nuvrel::Audio::DSP
{
namespace
{
constexpr double SecondsPerMillisecond = 0.001f;

void WriteOutputs(const IConstAudioStreams& signal, const FilterBlock& block)
{
    if (block.outputs)
    {
        CopyStreams(signal, *block.outputs, block.count);
    }
}

/// Appends `count` samples to the last `latency` ones of a line, and drops all before those.
void ShiftIn(CDynamicAudioStream& line, int latency, const IAudioStream& input, int count)
{
    // The ranges overlap when the latency exceeds the previous block, hence memmove. With a
    // latency of 3 and a block of 4 the line ends up with 7 samples, and its first 4 are the input
    // 3 samples late.
    std::memmove(line.GetData(), line.GetData() + (line.GetLength() - latency), sizeof(float) * latency);
    line.SetLength(latency + count);
    CAudioStream newest(line.GetData(), latency, count);
    CopyStream(input, newest, count);
}
} // namespace

CFilterBypassManagerBase& CFilterBypassManagerBase::operator=(const CFilterBypassManagerBase& other)
{
    // The scratch streams are left out because they are sized and filled again at each use. The
    // pointer still refers to the other manager's filter until Initialize replaces it.
    dryLines = other.dryLines;
    filter = other.filter;
    channels = other.channels;
    sampleRate = other.sampleRate;
    latency = other.latency;
    fade = other.fade;
    return *this;
}

void CFilterBypassManagerBase::Initialize(IFilter& driven, double rate, int maxBlockSize)
{
    filter = &driven;
    sampleRate = rate;
    // Latency and channel counts are read once, so the filter must be initialised before this
    // call. It is kept by pointer and has to outlive its use here.
    latency = driven.GetLatency();
    channels = CountChannels(driven.GetIOConfiguration());

    // An unknown block size of -1 becomes 0, and the streams then grow with the first blocks.
    const int blockSize = std::max(maxBlockSize, 0);
    scratch.SetCount(std::max(channels.inputs, channels.outputs));
    scratch.SetLength(blockSize);
    dryLines.SetCount(latency > 0 ? channels.inputs : 0);
    dryLines.SetLength(latency + blockSize);
    ClearStreams(dryLines);
    ResetFade();
}

void CFilterBypassManagerBase::SetFadeTime(double milliseconds)
{
    if (sampleRate > 0 && milliseconds > 0 && latency > 0)
    {
        // The fade lasts at least as long as the latency, so that the input stage does not end
        // before the filter's output has reached the start of the faded input. At 48000 Hz, 10 ms
        // is about 480 samples; a latency of 1000 raises it to 1000.
        const double samples = std::max<double>(latency, sampleRate * milliseconds * SecondsPerMillisecond);
        fade.increment = static_cast<float>((fade.enabled ? 1 : -1) / samples);
    }
    else
    {
        // Without a usable fade the switch takes effect at once, and a stage that is under way is
        // dropped.
        fade.increment = 0;
        fade.stage = EStage::Steady;
    }
}

void CFilterBypassManagerBase::SetBypass(bool bypass)
{
    // The two flags have opposite senses, so a difference means that the requested state is
    // already set.
    if (fade.enabled != bypass)
    {
        return;
    }
    fade.enabled = !bypass;
    // Turning the sign during a stage reverses it from its present position: a fade that has risen
    // to 0.3 falls from 0.3. A new stage begins only from the steady state.
    fade.increment = -fade.increment;
    if (fade.increment != 0 && fade.stage == EStage::Steady)
    {
        Begin(fade.enabled ? EStage::InputFade : EStage::OutputFade);
    }
}

void CFilterBypassManagerBase::ResetFade()
{
    fade.stage = EStage::Steady;
}

void CFilterBypassManagerBase::Process(const FilterBlock& block)
{
    if (!filter)
    {
        return;
    }
    const CEmptyStreams silence(channels.inputs, block.count);
    const IConstAudioStreams& inputs = block.inputs ? *block.inputs : silence;
    // The dry lines take in the block in whatever stage, so that their history is complete when a
    // bypass begins. This has to precede the filter, whose outputs may be the same samples as the
    // inputs.
    const IConstAudioStreams& dry = DelayByLatency(inputs, block.count);

    if (fade.stage == EStage::OutputFade)
    {
        filter->Process(IntoScratch(block, channels.outputs));
        if (FadeOutput(block, dry))
        {
            // When bypassing, the filter is no longer heard at this point, but its input still has
            // to be ramped down.
            Begin(fade.enabled ? EStage::Steady : EStage::InputFade);
        }
    }
    else if (fade.stage == EStage::InputFade)
    {
        if (FadeInput(block, inputs, dry))
        {
            // When enabling, the filter now runs on the full input, and its output can be blended
            // in.
            Begin(fade.enabled ? EStage::OutputFade : EStage::Steady);
        }
    }
    else if (fade.enabled)
    {
        filter->Process(block);
    }
    else
    {
        ProcessBypassed(block, dry);
    }
}

bool CFilterBypassManagerBase::ProcessSilence(const FilterBlock& block)
{
    if (!filter)
    {
        return false;
    }
    const CEmptyStreams silence(channels.inputs, block.count);
    const IConstAudioStreams& dry = DelayByLatency(silence, block.count);
    if (fade.stage != EStage::OutputFade)
    {
        return fade.enabled ? filter->ProcessSilence(block) : ProcessBypassed(block, dry);
    }

    const bool active = filter->ProcessSilence(IntoScratch(block, channels.outputs));
    if (FadeOutput(block, dry))
    {
        Begin(EStage::Steady); // A silent input needs no fading out.
    }
    return active;
}

/// Starts a stage from the side that the switch is leaving.
void CFilterBypassManagerBase::Begin(EStage stage)
{
    fade.stage = stage;
    // Position 0 is the bypassed side and 1 the enabled one. Both stages of a switch start afresh:
    // enabling runs the input from 0 to 1, then the output from 0 to 1.
    fade.position = fade.enabled ? 0.0f : 1.0f;
}

const IConstAudioStreams& CFilterBypassManagerBase::DelayByLatency(const IConstAudioStreams& inputs, int count)
{
    if (latency <= 0)
    {
        return inputs;
    }
    const CEmptyStream silence(count);
    for (int channel = 0; channel < dryLines.GetCount(); ++channel)
    {
        // An input with fewer channels than the filter expects is filled up with silence, which
        // keeps all lines at the same length.
        ShiftIn(dryLines[channel], latency, channel < inputs.GetCount() ? *inputs.GetItem(channel) : silence, count);
    }
    return dryLines;
}

/// The block with the scratch streams for its outputs.
FilterBlock CFilterBypassManagerBase::IntoScratch(const FilterBlock& block, int streamCount)
{
    scratch.SetCount(streamCount);
    scratch.SetLength(block.count);
    FilterBlock redirected = block;
    redirected.outputs = &scratch;
    return redirected;
}

/// Returns the answer of the filter to the silence that it is given.
bool CFilterBypassManagerBase::ProcessBypassed(const FilterBlock& block, const IConstAudioStreams& dry)
{
    FilterBlock silentBlock = IntoScratch(block, channels.outputs);
    silentBlock.inputs = nullptr;
    // The filter keeps running on silence while bypassed, so its tail and its variations go on. It
    // writes to the scratch streams, which leaves the dry signal intact even if that shares
    // samples with the outputs.
    const bool active = filter->ProcessSilence(silentBlock);
    WriteOutputs(dry, block);
    return active;
}

/// Blends the dry signal with what the filter has left in the scratch streams. Returns whether the stage has ended.
bool CFilterBypassManagerBase::FadeOutput(const FilterBlock& block, const IConstAudioStreams& dry)
{
    // Without outputs the blend goes to the scratch streams, so that the fade still advances.
    IAudioStreams& outputs = block.outputs ? *block.outputs : scratch;
    const bool underWay = CrossFadeStreams(dry, scratch, outputs, block.count, fade.position, fade.increment);
    // An empty block moves nothing and therefore cannot end a stage.
    return !underWay && block.count > 0;
}

/// Feeds the filter a faded input, and discards its output. Returns whether the stage has ended.
bool CFilterBypassManagerBase::FadeInput(const FilterBlock& block, const IConstAudioStreams& inputs,
                                         const IConstAudioStreams& dry)
{
    // The same streams serve as input and output of the filter, so there must be enough for the
    // larger side. The fade has to fill them before the filter overwrites them.
    FilterBlock fadedBlock = IntoScratch(block, std::max(channels.inputs, channels.outputs));
    fadedBlock.inputs = &scratch;
    const bool underWay = FadeStreams(inputs, scratch, block.count, fade.position, fade.increment);
    filter->Process(fadedBlock);
    WriteOutputs(dry, block);
    return !underWay && block.count > 0;
}
} // namespace Nuvrel::Audio::DSP
