#pragma once

#include "dxplugin/base/CritSec.h"
#include "dxplugin/dxi/Instrument.h"
#include "dxplugin/dxi/MfxDataQueue.h"
#include "plugin/midi/MIDICCMessage.h"
#include "plugin/midi/MIDIEvent.h"

#include <cstdint>
#include <vector>

namespace Nuvrel::Audio::Plugin
{
class CAudioPluginInternalsBase;
} // namespace Nuvrel::Audio::Plugin

namespace NuvrelExt::DXPlugin
{

/// The filter as a soft synth: MIDI control changes in from the host, the control changes of the output parameters
/// out to it, the host's transport, and the names of the plug-in's instrument.
///
/// A control change that the host announces ahead of time waits for the block that holds its sample and is then
/// applied at the start of that block. One that falls before the block it would have belonged to, because the host
/// jumped or announced it late, is dropped rather than applied late.
///
/// The host's time is in ticks. It is turned into samples by the host's time converter, or else through its tempo
/// map and the input's sample rate; a host that offers neither puts every event at sample 0.
///
/// The object is part of a filter. Its IUnknown methods go to the filter, and every method of its interfaces takes
/// the filter's lock, which is re-entrant: the filter calls in while it holds it.
class CSoftSynth final : public IMfxSoftSynth, public IMfxInputPort
{
public:
    /// All three must outlive the object.
    CSoftSynth(IUnknown& owner, CCritSec& filterLock, Nuvrel::Audio::Plugin::CAudioPluginInternalsBase& internals);
    CSoftSynth(const CSoftSynth&) = delete;
    CSoftSynth& operator=(const CSoftSynth&) = delete;

    /// Lets go of the host's objects.
    ~CSoftSynth();

    /// Answers IMfxSoftSynth and IMfxInputPort. The filter asks only while it is registered as a soft synth.
    bool Offer(REFIID iid, void** object);

    /// The rate of the input stream, in frames a second; 0 while there is none. Under the filter lock.
    void SetSampleRate(std::uint32_t rate);

    // The streaming thread, under the filter lock, around each block that the filter processes.

    /// Before a block of `frames`: applies the control changes that are due in it, and drops those that are late.
    void ProcessPendingCCEvents(int frames);

    /// After the block: the transport has moved on by `frames`.
    void AdvanceRunningPosition(int frames);

    /// Sends the value of an output parameter to the host's output port as a control change, if the parameter is
    /// set to send one and its value has changed. Nothing happens without an output port.
    void SendMIDIOutput(int outputIndex);

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return CatchAll([&] { return owner.QueryInterface(iid, object); });
    }
    STDMETHODIMP_(ULONG) AddRef() override { return owner.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return owner.Release(); }

    // IMfxSoftSynth

    STDMETHODIMP AttachHostContext(IUnknown* context) override;
    STDMETHODIMP DetachHostContext() override;
    STDMETHODIMP StartTransport(HostTicks time) override;
    STDMETHODIMP LoopTransport(HostTicks restart, HostTicks stop) override;

    /// Forgets the control changes that are still waiting, which belong to the part of the song that was left.
    STDMETHODIMP StopTransport(HostTicks time) override;

    /// Keeps the control changes of the queue until their block; other events are ignored.
    STDMETHODIMP QueueTimedEvents(HostTicks from, HostTicks thru, int channel, ITimedEventQueue* queue) override;

    /// Applies the control changes of the queue at once.
    STDMETHODIMP ReceiveMIDI(HostTicks time, IMfxDataQueue* queue) override;

    STDMETHODIMP GetBankNumbers(int** banks, int* count) override;
    STDMETHODIMP BankPatchQuery(int bank, int patch) override;
    STDMETHODIMP BankPatchCheck(int bank, int patch) override;
    STDMETHODIMP GetPatchNames(int bank, IMfxNameList** names) override;
    STDMETHODIMP GetNoteNames(int bank, int patch, IMfxNameList** names) override;
    STDMETHODIMP GetControllerNames(IMfxNameList** names) override;
    STDMETHODIMP GetRPNNames(IMfxNameList** names) override;
    STDMETHODIMP GetNRPNNames(IMfxNameList** names) override;

    // IMfxInputPort

    STDMETHODIMP SetOutputPort(IHostOutputPort* port) override;
    STDMETHODIMP GetOutputPort(IHostOutputPort** port) override;

private:
    /// Samples from the start of the song; 0 when the host gives no way to convert.
    std::int64_t TimeToSamples(HostTicks time);
    HostTicks SamplesToTime(std::int64_t samples);

    void ReleaseHostContext();

    template <class... Parameters, class... Arguments>
    HRESULT AskInstrument(HRESULT (STDMETHODCALLTYPE CInstrument::*query)(Parameters...), Arguments... arguments);

    IUnknown& owner;
    CCritSec& filterLock;
    Nuvrel::Audio::Plugin::CAudioPluginInternalsBase& internals;
    const TComPtr<CInstrument> instrument;

    TComPtr<IHostOutputPort> outputPort;
    TComPtr<IHostTempoMap> tempoMap;
    TComPtr<IHostTimeConverter> timeConverter;
    std::uint32_t sampleRate = 0;

    // The transport, in samples.
    std::int64_t startTime = 0;
    std::int64_t loopOffset = 0;
    std::int64_t runningPosition = 0;

    /// In the order of their arrival, which need not be that of their times.
    std::vector<ShortMessage> pending;

    // Reused from block to block, so that a steady stream allocates nothing.
    CMfxDataQueue dueNow;
    Nuvrel::Audio::MIDI::CMIDIEvent incoming;
    Nuvrel::Audio::MIDI::CMIDIEvent outgoing;
    Nuvrel::Audio::Plugin::CMIDICCMessage received;
};

} // namespace NuvrelExt::DXPlugin
