#pragma once

#include "dxplugin/base/com/PersistStream.h"
#include "dxplugin/dxi/SoftSynth.h"
#include "dxplugin/filter/DXPlugPins.h"
#include "dxplugin/filter/DXPlugProcessor.h"
#include "dxplugin/interfaces/CustomData.h"
#include "dxplugin/interfaces/HostInterfaces.h"

#include <atomic>
#include <vector>

namespace NuvrelExt::DXPlugin
{

struct AMOVIESETUP_FILTER;

/// One instance of the plug-in as a DirectShow filter: an audio transform with an input and an output pin, whose
/// parameters hosts automate, whose state they keep in their projects, and whose editor they show in a property page.
///
/// The host's streaming thread brings blocks through the input pin; everything else comes from the host's other
/// threads. All of it is serialised by the filter lock, apart from what a graph needs while the streaming thread waits
/// downstream: queries, flushes, and the change between running and paused.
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

    /// One block from the host, already let in by the input pin, under the filter lock.
    HRESULT ReceiveBlock(IMediaSample& sample);

    /// Renders the plug-in's tail after the input has ended, then ends the stream downstream.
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

    ULONG SizeMax() override;
    HRESULT WriteToStream(IStream& stream) override;
    HRESULT ReadFromStream(IStream& stream) override;

    /// A new sample from the output pin's allocator, described by a record of its whole buffer and flagged silent.
    HRESULT ObtainOutputSample(SampleBufferView& record, const SampleTimes* times, IMediaSample* properties);

    /// Sends a rendered record downstream; S_FALSE from the processor ends the stream instead.
    HRESULT Deliver(SampleBufferView& record, HRESULT processed);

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

    std::vector<std::int64_t> changeTimes; // Kept from block to block, so that it rarely grows.

    std::int64_t samplePosition = 0; // Of the next input frame, on the host's timeline.
    std::atomic<bool> positionResetPending{false};
    bool softSynth = false;
};

} // namespace NuvrelExt::DXPlugin
