/*
 * Plays the host towards the soft synth. Queries give out only the interfaces that the test's
 * offers allow, events sent to the port are stored together with their sender, and times are
 * converted by a fixed factor. The two functions at the end build a control change and copy an
 * event as a host would, for the lists that tests hand to the synth.
 */
#include "MockDXiHost.h"

#include <cstring>

namespace NuvrelExt::DXPlugin::Testing
{

namespace
{

// Counts the reference that now belongs to the caller. Tests read that count to see what the synth
// still holds.
template <class Face>
HRESULT Answer(Face* face, void** object)
{
    face->AddRef();
    *object = face;
    return S_OK;
}

} // namespace

STDMETHODIMP CMockDXiHost::QueryInterface(REFIID iid, void** object)
{
    *object = nullptr;
    // Answered whatever the offers are, and through the same base that Context uses, so that the
    // object has one identity although it inherits IUnknown three times.
    if (iid == IID_IUnknown)
        return Answer(static_cast<IHostOutputPort*>(this), object);
    if (iid == __uuidof(IHostOutputPort) && offers.outputPort)
        return Answer(static_cast<IHostOutputPort*>(this), object);
    if (iid == __uuidof(IHostTempoMap) && offers.tempoMap)
        return Answer(static_cast<IHostTempoMap*>(this), object);
    if (iid == __uuidof(IHostTimeConverter) && offers.timeConverter)
        return Answer(static_cast<IHostTimeConverter*>(this), object);
    return E_NOINTERFACE;
}

STDMETHODIMP CMockDXiHost::ReceiveEvent(IMfxInputPort* sender, const TimedEvent& event)
{
    received.push_back(event);
    senders.push_back(sender);
    return S_OK;
}

STDMETHODIMP CMockDXiHost::Convert(HostTime* time, EHostTimeFormat format)
{
    if (offers.converterFails)
        return E_FAIL;
    if (time->format == EHostTimeFormat::Ticks && format == EHostTimeFormat::Samples)
        time->value *= SamplesPerTick;
    else if (time->format == EHostTimeFormat::Samples && format == EHostTimeFormat::Ticks)
        time->value /= SamplesPerTick;
    else
        return E_INVALIDARG;
    // Reached only after a conversion. With 100 samples to the tick, 25 ticks have become 2500
    // samples, and the format has to say so.
    time->format = format;
    return S_OK;
}

void CopyAsTheHostDoes(const TimedEvent& source, TimedEvent& target)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&target);
    // Overwrites the whole record first. The copy stops before the reserve, so a reader that
    // relies on the reserve finds 0xEE there.
    std::memset(bytes, 0xEE, sizeof target);
    std::memcpy(bytes, &source, offsetof(TimedEvent, reserve));
}

TimedEvent MakeControlChange(HostTicks time, int channel, int controller, int value)
{
    TimedEvent event;
    event.time = time;
    event.channel = static_cast<std::uint8_t>(channel);
    event.type = ETimedEventType::ControlChange;
    event.controller = static_cast<std::uint8_t>(controller);
    event.value = static_cast<std::uint8_t>(value);
    return event;
}

} // namespace NuvrelExt::DXPlugin::Testing
