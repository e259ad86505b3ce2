#pragma once

#include "dsp/streams/AudioStreams.h"
#include "dxplugin/automation/DXParamsAdapter.h"
#include "dxplugin/automation/MediaParams.h"
#include "dxplugin/base/CritSec.h"
#include "dxplugin/filter/SampleBuffer.h"
#include "dxplugin/filter/StreamingGate.h"
#include "dxplugin/processing/SampleConversion.h"
#include "plugin/internals/AudioPluginInternals.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace NuvrelExt::DXPlugin
{

/// The heart of the filter, free of pins and graphs: it turns the host's blocks into blocks of floats for the plug-in,
/// applies automation and bypass, and publishes what the plug-in computes.
///
/// **Threads.** Whoever holds the streaming side of its gate calls `Process`, `AfterBlock`, `StartStreaming` and
/// `StopStreaming`; the host's threads change formats under the filter lock, and only while stopped. `OnInputChanged`
/// runs on whichever thread changed an input, and hands the change to the gate, which decides who brings the filter up
/// to date: the next block while the filter streams, or the changing thread itself while it is stopped, so that changes
/// made then still reach the filter and the host. The order of the locks is that of `CDXPlug`.
///
/// **Audio.** A filter without audio outputs only watches the signal, which then leaves bit for bit as it came, in
/// every accepted format: its samples are passed on untouched rather than converted to floats and back.
class CDXPlugProcessor : public IMediaParamsOwner, private CStreamingGate::IWork
{
public:
    using PluginDefinition = Nuvrel::Audio::Plugin::PluginDefinition;

    /// Takes over the definition's filter and editor. `settings` stands in for the process's own, for tests.
    explicit CDXPlugProcessor(PluginDefinition&& definition,
                              Nuvrel::Audio::Plugin::IStaticSettings* settings = nullptr);
    CDXPlugProcessor(const CDXPlugProcessor&) = delete;
    CDXPlugProcessor& operator=(const CDXPlugProcessor&) = delete;
    virtual ~CDXPlugProcessor();

    /// The re-entrant lock of the filter and its pins.
    CCritSec& GetFilterLock() const { return filterLock; }

    /// Who may touch the plug-in's filter, and the streaming lock.
    CStreamingGate& GetStreamingGate() { return gate; }

    Nuvrel::Audio::Plugin::CAudioPluginInternals& GetInternals() { return internals; }
    CDXParamsAdapter& GetInputAdapters() override { return inputAdapters; }
    CConstDXParamsAdapter& GetOutputAdapters() override { return outputAdapters; }

    /// Null until the filter has made it.
    CMediaParams* GetMediaParams() const { return mediaParams; }

    // Formats

    /// The channels that a stream must have: the outputs of the filter's configuration, or its inputs if it has no
    /// output; 0 takes any count.
    int GetChannelCount() const;

    HRESULT CheckMediaType(const WAVEFORMATEX& format) const;

    /// Input and output must agree in channels and in depth, as samples pass from one to the other unchanged.
    HRESULT CheckTransform(const WAVEFORMATEX& input, const WAVEFORMATEX& output) const;
    void SuggestChannels(WAVEFORMATEX& format) const;

    const WAVEFORMATEX& GetInputFormat() const { return inputFormat; }
    const WAVEFORMATEX& GetOutputFormat() const { return outputFormat; }

    // Streaming

    /// Gives the plug-in its default preset, and makes the present values the neutral ones of the host's automation.
    HRESULT Initialize();

    /// Runs one stretch of a block that no automation change cuts, of `output.count` frames from `position`.
    /// `input` is null while the tail is rendered. S_FALSE once there is nothing more to render, or nothing to write.
    HRESULT Process(std::int64_t position, SampleBufferView* input, SampleBufferView& output);

    /// When the filter leaves the stopped state, holding the streaming side with the gate open: the plug-in starts at
    /// the input's rate.
    HRESULT StartStreaming();

    /// Holding the streaming side, once no block can come.
    HRESULT StopStreaming();

    /// Publishes the plug-in's outputs when they are due, after each of the host's blocks. With `report`, outputs whose
    /// automation is enabled tell the host that they have changed, so that it records them.
    void AfterBlock(bool report);

    /// Runs whenever an input of the plug-in changes, on the thread that changed it, and never waits for a block.
    void OnInputChanged() { gate.OnInputChanged(); }

protected:
    /// Called for each output parameter at every refresh, on the streaming thread, to send it as MIDI.
    virtual void SendMIDIOutput(int index, double value);

    /// The filter's media parameters, which the filter owns; null before they exist and after they are gone.
    void SetMediaParams(CMediaParams* media) { mediaParams = media; }

    /// Called under the filter lock by the pins as they agree on types.
    void SetInputFormat(const WAVEFORMATEX& format) { inputFormat = format; }
    void SetOutputFormat(const WAVEFORMATEX& format) { outputFormat = format; }

    /// Whether the filter writes audio of its own, rather than only listening.
    bool HasAudioOutputs() const;

    /// For an end of the stream that arrived while a block was in flight, run by the block as it ends.
    void EndStream() override {}

    /// The plug-in's reaction to a change of an input: a command, as the internals and the adapters take it.
    Nuvrel::Core::TCommand<CDXPlugProcessor> inputChanged{this, &CDXPlugProcessor::OnInputChanged};

private:
    using CAudioStream = Nuvrel::Audio::DSP::CAudioStream;
    using CAudioStreams = Nuvrel::Audio::DSP::CAudioStreams;

    static constexpr int maxChannels = 2;

    struct BlockStreams
    {
        std::array<CAudioStream, maxChannels> channels;
        CAudioStreams list;
    };

    const Nuvrel::Audio::DSP::IConstFilterPropertiesVariations* PrepareParamRamps(int count);
    static void PointStreams(BlockStreams& streams, float* samples, int channels, int count, std::int64_t position);
    bool IsSilent(const float* samples, int count) const;
    bool HasAudioInputs() const;
    const Nuvrel::Audio::DSP::IFilter& GetFilter() const;
    void PublishOutputs();

    /// Brings the filter up to date with the inputs and publishes what it computes, whoever the gate lets do it.
    void Refresh() override;

    mutable CCritSec filterLock;
    WAVEFORMATEX inputFormat{};
    WAVEFORMATEX outputFormat{};
    CMediaParams* mediaParams = nullptr;
    CStreamingGate gate{*this};
    Nuvrel::Audio::Plugin::CAudioPluginInternals internals;
    BlockStreams inputStreams;
    BlockStreams outputStreams;
    CSampleConverter converter;
    std::int64_t silentSamples = 0;
    std::atomic<bool> publishingPending{false}; // The output lock was busy at the last attempt.
    CDXParamsAdapter inputAdapters;
    CConstDXParamsAdapter outputAdapters;
};

} // namespace NuvrelExt::DXPlugin
