#pragma once

#include "dsp/frame/Filter.h"
#include "dsp/streams/DynamicAudioStream.h"
#include "foundation/ownership/Holder.h"

namespace Nuvrel::Audio::DSP
{
/// Drives a filter through a bypass switch that keeps the timing of the signal.
///
/// While bypassed, the output is the dry signal: the input, delayed by the latency of the filter. The filter then
/// runs on silence, so that it follows its parameters and holds no stale signal when it returns.
///
/// A filter with latency is switched in two stages. On the way into bypass the output cross-fades to the dry signal,
/// and then the input of the filter fades out; the way back is the reverse. One without latency is switched at once.
///
/// Everything is called on the audio thread. Only a block that is longer than all before it allocates.
class CFilterBypassManagerBase
{
public:
    /// Takes the latency and the channels that the filter has now, clears the dry signal and ends any fade.
    /// The filter is borrowed. `maxBlockSize` may be `UnknownBlockSize`.
    void Initialize(IFilter& driven, double rate, int maxBlockSize);

    /// For a copy of a manager: carries on with a copy of the filter, in the same state.
    void SetFilter(IFilter& driven) { filter = &driven; }

    /// Each stage lasts this long, or as long as the latency if that is longer. Call it after `Initialize`.
    void SetFadeTime(double milliseconds);

    /// A switch during a fade turns that fade round.
    void SetBypass(bool bypass);

    /// Jumps to the end of any fade.
    void ResetFade();

    /// Does nothing without a filter.
    void Process(const FilterBlock& block);

    /// Returns the answer of the filter, even while it is bypassed; false without one.
    bool ProcessSilence(const FilterBlock& block);

protected:
    /// `scratchStreams` must outlive the manager. What is in them does not matter between two blocks.
    explicit CFilterBypassManagerBase(CDynamicAudioStreams& scratchStreams) : scratch(scratchStreams) {}
    ~CFilterBypassManagerBase() = default;

    /// Takes over everything but the scratch streams.
    CFilterBypassManagerBase& operator=(const CFilterBypassManagerBase& other);

private:
    enum class EStage
    {
        InputFade,  ///< The output is dry, while the input of the filter fades in or out.
        OutputFade, ///< The filter has its full input, while the output cross-fades.
        Steady
    };

    struct CFade
    {
        EStage stage = EStage::Steady;
        float position = 0;  // 1 is the side of the filter.
        float increment = 0; // For each sample; negative towards bypass.
        bool enabled = true; // Not bypassed.
    };

    void Begin(EStage stage);
    const IConstAudioStreams& DelayByLatency(const IConstAudioStreams& inputs, int count);
    FilterBlock IntoScratch(const FilterBlock& block, int streamCount);
    bool ProcessBypassed(const FilterBlock& block, const IConstAudioStreams& dry);
    bool FadeOutput(const FilterBlock& block, const IConstAudioStreams& dry);
    bool FadeInput(const FilterBlock& block, const IConstAudioStreams& inputs, const IConstAudioStreams& dry);

    CDynamicAudioStreams& scratch;
    CDynamicAudioStreams dryLines; // Each is the latency longer than the last block. None without latency.
    IFilter* filter = nullptr;
    ChannelCounts channels;
    double sampleRate = 0;
    int latency = 0;
    CFade fade;
};

/// A bypass manager with scratch streams of its own. A copy drives the same filter, until `SetFilter` or `Initialize`.
class CFilterBypassManager final : private Core::THolder<CDynamicAudioStreams>, public CFilterBypassManagerBase
{
public:
    CFilterBypassManager() : CFilterBypassManagerBase(GetHeld()) {}
    CFilterBypassManager(const CFilterBypassManager& other) : CFilterBypassManager() { *this = other; }
    CFilterBypassManager& operator=(const CFilterBypassManager& other) = default;
};
} // namespace Nuvrel::Audio::DSP
