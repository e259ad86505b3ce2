#pragma once

#include "dxplugin/base/com/PersistStream.h"
#include "dxplugin/dxi/SoftSynth.h"
#include "dxplugin/filter/DXPlugPins.h"
#include "dxplugin/filter/DXPlugProcessor.h"
#include "dxplugin/interfaces/CustomData.h"
#include "dxplugin/interfaces/HostInterfaces.h"

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace NuvrelExt::DXPlugin
{

struct AMOVIESETUP_FILTER;

/// One instance of the plug-in as a DirectShow filter: an audio transform with an input and an output pin, whose
/// parameters hosts automate, whose state they keep in their projects, and whose editor they show in a property page.
///
/// The host's streaming thread brings blocks through the input pin; everything else comes from the host's other
/// threads. No call of the host's waits for a filter downstream, which a paused renderer may keep waiting for as long
/// as the graph stays paused: only a stop waits for the block in flight, and a graph stops the filters downstream
/// first.
///
/// **Locks**, in the order in which one may be taken while holding another:
/// 1. the persistence lock: saving and loading the state in the host's project, and selecting a factory preset. They
///    rely on the internals' own locks for the rest, and so overlap blocks.
/// 2. the streaming lock, of the processor's `CStreamingGate`: each block from its arrival until it has been delivered
///    downstream, an end of the stream, and the pause from stopped and the stop that open and close the gate.
/// 3. the filter lock: the state, the formats, the connections and the allocator, and the soft synth's transport.
///    The streaming thread takes it only for moments, and nobody holds it while a sample goes downstream.
/// 4. the internals' program lock and the editor's lock, under which presets are loaded into the inputs.
/// 5. the gate's own lock, under which a change of an input is applied while the filter is stopped.
/// 6. the internals' input and output locks, and those of single objects.
/// The editor takes none of the first three; the streaming thread never takes the first or the gate's own.
///
/// The processor comes first among the bases, so that the filter lock that it holds exists before CBaseFilter does.
class CDXPlug final : public CDXPlugProcessor,
                      public CBaseFilter,
                      public ISpecifyPropertyPages,
                      public CPersistStream,
                      public IStaticFilterPreset,
                      public IDXCustomData
{
public:
    /// `result` comes as S_OK and tells how construction went; an object that reports a failure is to be destroyed.
    /// The setup data and the page's class are the library's and outlive the filter.
    CDXPlug(IUnknown* outer, HRESULT& result, const AMOVIESETUP_FILTER& setup, REFCLSID pageClass,
            PluginDefinition&& definition, Nuvrel::Audio::Plugin::IStaticSettings* settings = nullptr);
    ~CDXPlug() override;

    NUVREL_DELEGATING_UNKNOWN
    using CDXPlugProcessor::GetFilterLock;
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

    // IBaseFilter and IPersist
    STDMETHODIMP GetClassID(CLSID* result) override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP Pause() override;
    STDMETHODIMP Run(REFERENCE_TIME start) override;

    // ISpecifyPropertyPages
    STDMETHODIMP GetPages(CAUUID* pages) override;

    // IStaticFilterPreset
    STDMETHODIMP GetPresetCount(LONG* count) override;
    STDMETHODIMP GetPresetName(LONG index, wchar_t* buffer, LONG size) override;
    STDMETHODIMP SelectPreset(LONG index) override;

    // IDXCustomData
    const Nuvrel::Audio::Plugin::IPluginGUIConnections* STDMETHODCALLTYPE GetConnections() override;
    Nuvrel::Audio::Plugin::IPluginGUI* STDMETHODCALLTYPE GetPluginGUI() override;

    // What the pins ask of the filter

    /// `direction` is PINDIR_INPUT or PINDIR_OUTPUT.
    HRESULT CheckMediaType(PIN_DIRECTION direction, const AM_MEDIA_TYPE* type) const;
    HRESULT CheckTransform(const AM_MEDIA_TYPE& input, const AM_MEDIA_TYPE& output) const;
    HRESULT GetMediaType(int position, CMediaType& type) const;
    HRESULT SetMediaType(PIN_DIRECTION direction, const CMediaType& type);

    /// One block from the host, already let in by the input pin, holding the streaming side.
    HRESULT ReceiveBlock(IMediaSample& sample);

    /// After the input has ended, holding the streaming side: renders the plug-in's tail, then ends the stream
    /// downstream. A filter without audio outputs only listens, and adds nothing to the stream, not even its tail.
    HRESULT RenderTail();

    CDXPlugInputPin& GetInputPin() { return inputPin; }
    CDXPlugOutputPin& GetOutputPin() { return outputPin; }

    /// Whether the library was registered as a soft synth when this filter was made, which lets it offer the
    /// soft-synth interfaces.
    bool IsSoftSynth() const { return softSynth; }

private:
    struct SampleTimes
    {
        REFERENCE_TIME start = 0;
        REFERENCE_TIME stop = 0;
        bool known = false;
    };

    int GetPinCount() override { return 2; }
    CBasePin* GetPin(int index) override;
    const AMOVIESETUP_FILTER* GetSetupData() override { return &setup; }

    void SendMIDIOutput(int index, double value) override;
    void EndStream() override;

    ULONG SizeMax() override;
    HRESULT WriteToStream(IStream& stream) override;
    HRESULT ReadFromStream(IStream& stream) override;

    /// A new sample from the output pin's allocator, described by a record of its whole buffer and flagged silent.
    HRESULT ObtainOutputSample(SampleBufferView& record, const SampleTimes* times, IMediaSample* properties);

    /// The bytes of a sample after its last whole frame, which ends `framesBytes` into it.
    static std::span<const std::byte> TrailingBytes(IMediaSample& sample, long framesBytes);

    /// Sends a rendered record downstream, with the `trailing` bytes of its input after its frames; S_FALSE from the
    /// processor ends the stream instead.
    HRESULT Deliver(SampleBufferView& record, HRESULT processed, std::span<const std::byte> trailing = {});

    void AdvancePositions(int frames);

    /// Hands the soft-synth control changes that fall into the next `frames` to the plug-in.
    void ProcessPendingControlChanges(int frames);

    const AMOVIESETUP_FILTER& setup;
    const CLSID pageClass;
    CDXPlugInputPin inputPin{*this};
    CDXPlugOutputPin outputPin{*this, inputPin};
    CSoftSynth softSynthPart{*GetOwner(), GetFilterLock(), GetInternals()};
    std::unique_ptr<CMediaParams, CMediaParams::Deleter> ownedMediaParams;
    std::vector<Nuvrel::Core::CCallbackHelper> inputSubscriptions;
    CCritSec persistenceLock;

    std::vector<std::int64_t> changeTimes; // Kept from block to block, so that it rarely grows.

    std::int64_t samplePosition = 0; // Of the next input frame, on the host's timeline.
    std::atomic<bool> positionResetPending{false};
    bool softSynth = false;
};

} // namespace NuvrelExt::DXPlugin
