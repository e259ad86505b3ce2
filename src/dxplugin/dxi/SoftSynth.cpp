/*
 * Connects a host's sequencer to the plug-in's MIDI handling. Timed control changes wait in
 * `pending` in host ticks until ProcessPendingCCEvents finds them due in the current block and
 * feeds them through ReceiveMIDI. SendMIDIOutput goes the other way and stamps the plug-in's
 * control changes with the running position. The transport calls set the offsets that tie host
 * time to that position. The filter lock guards this state and is taken again in nested calls, so
 * it must be recursive.
 */
#include "dxplugin/dxi/SoftSynth.h"

#include "dxplugin/base/com/Unknown.h"
#include "plugin/internals/AudioPluginInternals.h"
#include "plugin/midi/MIDIController.h"

namespace NuvrelExt::DXPlugin
{

using Nuvrel::Audio::MIDI::EMIDIEventType;

namespace
{

// Channel 0; the channel goes into the low four bits, so channel 9 gives 0xB9.
constexpr std::uint8_t controlChangeStatus = 0xB0;
constexpr std::uint8_t channelBits = 0x0F;
constexpr std::uint8_t dataBits = 0x7F;
constexpr int shortMessageLength = 3;
constexpr std::int64_t millisecondsPerSecond = 1000;

/// Enough for the control changes of any sensible block; more grow the queue once.
constexpr int usualDueCount = 64;

} // namespace

CSoftSynth::CSoftSynth(IUnknown& owner, CCritSec& filterLock,
                       Nuvrel::Audio::Plugin::CAudioPluginInternalsBase& internals)
    : owner(owner), filterLock(filterLock), internals(internals), instrument(new CInstrument("Default"))
{
    dueNow.Reserve(usualDueCount);
    // ReceiveMIDI writes three bytes by index without resizing, so the length must be set here.
    incoming.Resize(shortMessageLength);
}

CSoftSynth::~CSoftSynth()
{
    ReleaseHostContext();
}

bool CSoftSynth::Offer(REFIID iid, void** object)
{
    return OfferInterfaces<IMfxSoftSynth, IMfxInputPort>(*this, iid, object);
}

void CSoftSynth::SetSampleRate(std::uint32_t rate)
{
    const CAutoLock guard(filterLock);
    sampleRate = rate;
}

// Passes a host's question on to the instrument. The filter lock is taken first and the
// instrument's own lock, where a getter uses one, inside it; code that took them the other way
// round could deadlock.
template <class... Parameters, class... Arguments>
HRESULT CSoftSynth::AskInstrument(HRESULT (STDMETHODCALLTYPE CInstrument::*query)(Parameters...),
                                  Arguments... arguments)
{
    const CAutoLock guard(filterLock);
    return (instrument.Get()->*query)(arguments...);
}

// Without these interfaces the time conversions give 0 and SendMIDIOutput does nothing.
void CSoftSynth::ReleaseHostContext()
{
    outputPort.Reset();
    tempoMap.Reset();
    timeConverter.Reset();
}

std::int64_t CSoftSynth::TimeToSamples(HostTicks time)
{
    // A converter that fails leaves the ticks in the record, which must not be taken for samples.
    HostTime converted{EHostTimeFormat::Ticks, time};
    if (timeConverter && SUCCEEDED(timeConverter->Convert(&converted, EHostTimeFormat::Samples)))
        return converted.value;
    // The fallback is as coarse as the tempo map's whole milliseconds, 48 samples each at 48000
    // Hz. The product needs 64 bits: an hour is 3600000 ms, and times 48000 that is far beyond 32
    // bits.
    if (tempoMap)
        return std::int64_t{tempoMap->TicksToMilliseconds(time)} * sampleRate / millisecondsPerSecond;
    return 0;
}

HostTicks CSoftSynth::SamplesToTime(std::int64_t samples)
{
    HostTime converted{EHostTimeFormat::Samples, samples};
    if (timeConverter && SUCCEEDED(timeConverter->Convert(&converted, EHostTimeFormat::Ticks)))
        return static_cast<HostTicks>(converted.value);
    // Before the input has a format there is no rate to divide by.
    if (tempoMap && sampleRate != 0)
        return tempoMap->MillisecondsToTicks(static_cast<std::int32_t>(samples * millisecondsPerSecond / sampleRate));
    return 0;
}

// Sample positions here count from the start of the transport. With startTime 48000, no loop
// offset, runningPosition 512 and 256 frames, the block is 512 to 767: an event at host sample
// 48600 becomes 600 and is applied, 48500 becomes 500 and is dropped, and 48800 becomes 800 and
// stays.
void CSoftSynth::ProcessPendingCCEvents(int frames)
{
    const CAutoLock guard(filterLock);
    const std::int64_t blockStart = runningPosition;
    const std::int64_t blockEnd = runningPosition + frames;

    // Everything before the first event that belongs to a later block is settled now: applied, or dropped as late.
    dueNow.Clear();
    auto settled = pending.begin();
    for (; settled != pending.end(); ++settled)
    {
        const std::int64_t sample = TimeToSamples(settled->time) + loopOffset - startTime;
        // Stopping here relies on the list being in time order. An event queued behind a later one
        // is not looked at until that one is settled.
        if (sample >= blockEnd)
            break;
        if (sample >= blockStart)
            dueNow.Add(*settled);
    }
    pending.erase(pending.begin(), settled);

    // `dueNow` holds copies, so the originals could be erased already. ReceiveMIDI ignores its
    // time argument and the messages' times, so all of them take effect together, whatever their
    // place in the block.
    if (!dueNow.IsEmpty())
        ReceiveMIDI(-1, &dueNow);
}

// Belongs after the block's events: moving from 512 to 768 first would make an event at 600 late,
// and it would be dropped.
void CSoftSynth::AdvanceRunningPosition(int frames)
{
    const CAutoLock guard(filterLock);
    runningPosition += frames;
}

void CSoftSynth::SendMIDIOutput(int outputIndex)
{
    const CAutoLock guard(filterLock);
    // Held for the call, in case the host takes its port away from inside it.
    const TComPtr<IHostOutputPort> port = outputPort;
    // The order matters: with no port the plug-in is not asked at all, and `outgoing` is looked at
    // only after the plug-in has reported a message. Anything but a control change ends here.
    if (!port || !internals.SendMIDIOutput(outputIndex, outgoing) ||
        outgoing.GetType() != EMIDIEventType::ControlChange)
        return;

    TimedEvent sent;
    // The inverse of the sum in ProcessPendingCCEvents. With runningPosition 30000, loopOffset
    // 24000 and startTime 48000, the event lies at host sample 54000, which is then converted to
    // ticks.
    sent.time = SamplesToTime(runningPosition - loopOffset + startTime);
    sent.channel = static_cast<std::uint8_t>(outgoing.GetChannel());
    sent.type = ETimedEventType::ControlChange;
    sent.controller = static_cast<std::uint8_t>(outgoing.GetData1());
    sent.value = static_cast<std::uint8_t>(outgoing.GetData2());
    port->ReceiveEvent(this, sent);
}

// IMfxSoftSynth

STDMETHODIMP CSoftSynth::AttachHostContext(IUnknown* context)
{
    return CatchAll([&] {
        const CAutoLock guard(filterLock);
        ReleaseHostContext();
        // Each of the three is optional. The result is S_OK whatever the context offers, and the
        // code that uses them tests for null.
        outputPort = TComPtr<IHostOutputPort>::Query(context);
        tempoMap = TComPtr<IHostTempoMap>::Query(context);
        timeConverter = TComPtr<IHostTimeConverter>::Query(context);
        return S_OK;
    });
}

STDMETHODIMP CSoftSynth::DetachHostContext()
{
    return CatchAll([&] {
        const CAutoLock guard(filterLock);
        ReleaseHostContext();
        return S_OK;
    });
}

STDMETHODIMP CSoftSynth::StartTransport(HostTicks time)
{
    return CatchAll([&] {
        const CAutoLock guard(filterLock);
        // From here on runningPosition counts the samples played, and startTime tells where on the
        // host's timeline that count began. Loops of an earlier run no longer matter, so their
        // offset goes too.
        startTime = TimeToSamples(time);
        loopOffset = 0;
        runningPosition = 0;
        return S_OK;
    });
}

STDMETHODIMP CSoftSynth::LoopTransport(HostTicks restart, HostTicks stop)
{
    return CatchAll([&] {
        const CAutoLock guard(filterLock);
        // Host time jumps back at a loop while runningPosition goes on, and the offset makes up
        // for it. Looping from sample 96000 back to 48000 adds 48000, so after a start at 0 an
        // event at 50000 is due at 98000 in the second pass.
        loopOffset += TimeToSamples(stop) - TimeToSamples(restart);
        return S_OK;
    });
}

STDMETHODIMP CSoftSynth::StopTransport(HostTicks)
{
    return CatchAll([&] {
        const CAutoLock guard(filterLock);
        // Left in the list, they would stand at its head after a restart further back, and hold up every newer event
        // until they were dropped as late.
        pending.clear();
        return S_OK;
    });
}

// Takes over the control changes and skips other events. Times stay in ticks, as
// ProcessPendingCCEvents converts them with the offsets and tempo that hold by then.
STDMETHODIMP CSoftSynth::QueueTimedEvents(HostTicks, HostTicks, int, ITimedEventQueue* queue)
{
    return CatchAll([&] {
        if (!queue)
            return E_POINTER;

        const CAutoLock guard(filterLock);
        int count = 0;
        HRESULT result = queue->GetCount(&count);
        for (int index = 0; SUCCEEDED(result) && index < count; ++index)
        {
            // The host's record may be longer than ours: a fresh, zeroed one for each event.
            TimedEvent timed;
            result = queue->GetAt(index, &timed);
            // The masks keep the bytes within what MIDI allows: a value of 200 (0xC8) is stored as
            // 72 (0x48).
            if (SUCCEEDED(result) && timed.type == ETimedEventType::ControlChange)
            {
                // The event's own channel: the argument is that of the track, which the event may override.
                pending.push_back(
                    {.time = timed.time,
                     .status = static_cast<std::uint8_t>(controlChangeStatus | (timed.channel & channelBits)),
                     .data1 = static_cast<std::uint8_t>(timed.controller & dataBits),
                     .data2 = static_cast<std::uint8_t>(timed.value & dataBits)});
            }
        }
        // If a read failed, the events taken before it stay queued and the host gets the failure.
        return result;
    });
}

STDMETHODIMP CSoftSynth::ReceiveMIDI(HostTicks, IMfxDataQueue* queue)
{
    return CatchAll([&] {
        const CAutoLock guard(filterLock);
        if (!queue)
            return E_POINTER;
        int count = 0;
        HRESULT result = queue->GetCount(&count);
        bool anyControlChange = false;
        for (int index = 0; SUCCEEDED(result) && index < count; ++index)
        {
            ShortMessage message;
            result = queue->GetAt(index, &message);
            if (SUCCEEDED(result))
            {
                unsigned char* bytes = incoming.GetData();
                bytes[0] = message.status;
                bytes[1] = message.data1;
                bytes[2] = message.data2;
                // Without a short circuit, so that every message read is processed, even after a
                // control change was seen.
                anyControlChange |= internals.ProcessMIDIInput(incoming, received);
            }
        }
        // Done once for the whole queue, however many control changes it held.
        if (anyControlChange)
            internals.GetMIDIController().GetLastMessage().Set(received, false);
        return result;
    });
}

STDMETHODIMP CSoftSynth::GetBankNumbers(int** banks, int* count)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::GetBankNumbers, banks, count); });
}

STDMETHODIMP CSoftSynth::BankPatchQuery(int bank, int patch)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::BankPatchQuery, bank, patch); });
}

STDMETHODIMP CSoftSynth::BankPatchCheck(int bank, int patch)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::BankPatchCheck, bank, patch); });
}

STDMETHODIMP CSoftSynth::GetPatchNames(int bank, IMfxNameList** names)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::GetPatchNames, bank, names); });
}

STDMETHODIMP CSoftSynth::GetNoteNames(int bank, int patch, IMfxNameList** names)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::GetNoteNames, bank, patch, names); });
}

STDMETHODIMP CSoftSynth::GetControllerNames(IMfxNameList** names)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::GetControllerNames, names); });
}

STDMETHODIMP CSoftSynth::GetRPNNames(IMfxNameList** names)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::GetRPNNames, names); });
}

STDMETHODIMP CSoftSynth::GetNRPNNames(IMfxNameList** names)
{
    return CatchAll([&] { return AskInstrument(&CInstrument::GetNRPNNames, names); });
}

// IMfxInputPort

STDMETHODIMP CSoftSynth::SetOutputPort(IHostOutputPort* port)
{
    return CatchAll([&] {
        const CAutoLock guard(filterLock);
        // Replaces the port that AttachHostContext may have found, until the next attach or
        // detach.
        outputPort = port;
        return S_OK;
    });
}

STDMETHODIMP CSoftSynth::GetOutputPort(IHostOutputPort** port)
{
    return CatchAll([&] {
        if (!port)
            return E_POINTER;
        const CAutoLock guard(filterLock);
        *port = outputPort.Share();
        // Having no port is no failure: the caller gets null and S_FALSE. Otherwise it owns a
        // reference that it must release.
        return *port ? S_OK : S_FALSE;
    });
}

} // namespace NuvrelExt::DXPlugin
