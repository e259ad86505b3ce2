#pragma once

#include "dsp/streams/AudioStreams.h"
#include "dxplugin/automation/DXParamsAdapter.h"
#include "dxplugin/automation/MediaParams.h"
#include "dxplugin/base/CritSec.h"
#include "dxplugin/filter/SampleBuffer.h"
#include "dxplugin/processing/SampleConversion.h"
#include "plugin/internals/AudioPluginInternals.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace NuvrelExt::DXPlugin
{

/// A flag with a lock of its own, for work that must not overlap the moment at which the flag changes.
class CLockableBool final : public Nuvrel::Core::ILock
{
public:
    void Lock() override { section.Lock(); }
    void Unlock() override { section.Unlock(); }

    /// Read and write it while holding the lock.
    bool value = false;

private:
    Nuvrel::System::CCriticalSection section;
};

/// The heart of the filter, free of pins and graphs: it turns the host's blocks into blocks of floats for the plug-in,
/// applies automation and bypass, and publishes what the plug-in computes.
///
/// **Threads.** The streaming thread calls `Process` and `AfterBlock`, and the host's threads change formats and
/// states, all under the filter lock. `OnInputChanged` runs on whichever thread changed an input, and takes only the
/// started lock: while no block of a run has been processed it brings the filter up to date itself, so that changes
/// made while the host is stopped still reach the filter and the host. The lock order is the filter lock, the started
/// lock, then the locks of the internals.
///
/// **Audio.** A filter without audio outputs only watches the signal, which then leaves bit for bit as it came, in
/// every accepted format: its samples are passed on untouched rather than converted to floats and back.
class CDXPlugProcessor : public IMediaParamsOwner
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

    /// When the filter leaves the stopped state: the plug-in starts at the input's rate.
    HRESULT StartStreaming();
    HRESULT StopStreaming();

    /// Lets the next block count as the first of a run again.
    void ClearStarted();

    /// Publishes the plug-in's outputs when they are due, after each of the host's blocks. With `report`, outputs whose
    /// automation is enabled tell the host that they have changed, so that it records them.
    void AfterBlock(bool report);

    /// Runs whenever an input of the plug-in changes, on the thread that changed it.
    void OnInputChanged() override;

protected:
    /// Called for each output parameter at every refresh, on the streaming thread, to send it as MIDI.
    virtual void SendMIDIOutput(int index, double value);

    /// The filter's media parameters, which the filter owns; null before they exist and after they are gone.
    void SetMediaParams(CMediaParams* media) { mediaParams = media; }

    /// Called under the filter lock by the pins as they agree on types.
    void SetInputFormat(const WAVEFORMATEX& format) { inputFormat = format; }
    void SetOutputFormat(const WAVEFORMATEX& format) { outputFormat = format; }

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
    bool HasAudioOutputs() const;
    const Nuvrel::Audio::DSP::IFilter& GetFilter() const;
    void PublishOutputs();

    mutable CCritSec filterLock;
    WAVEFORMATEX inputFormat{};
    WAVEFORMATEX outputFormat{};
    CMediaParams* mediaParams = nullptr;
    CLockableBool started;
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
