#pragma once

#include "dxplugin/interfaces/HostInterfaces.h"

#include <optional>
#include <vector>

namespace NuvrelExt::DXPlugin::Testing
{

/// A host's context as our own test host offers it: any of an output port, a tempo map and a time converter.
///
/// The tempo map has 1 ms to the tick. The time converter has `SamplesPerTick` to the tick, so that a test can tell
/// which of the two was used. It lives on the stack, and counts the references that it is given.
class CMockDXiHost final : public IHostOutputPort, public IHostTempoMap, public IHostTimeConverter
{
public:
    static constexpr int SamplesPerTick = 100;

    struct Offers
    {
        bool outputPort = true;
        bool tempoMap = true;
        bool timeConverter = false;
        bool converterFails = false;
    };

    CMockDXiHost() = default;
    explicit CMockDXiHost(Offers offers) : offers(offers) {}

    /// What the host hands to the plug-in.
    IUnknown* Context() { return static_cast<IHostOutputPort*>(this); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP ReceiveEvent(IMfxInputPort* sender, const TimedEvent& event) override;
    std::int32_t STDMETHODCALLTYPE TicksToMilliseconds(HostTicks ticks) override { return ticks; }
    HostTicks STDMETHODCALLTYPE MillisecondsToTicks(std::int32_t milliseconds) override { return milliseconds; }
    STDMETHODIMP Convert(HostTime* time, EHostTimeFormat format) override;

    Offers offers{};
    ULONG references = 0;
    std::vector<TimedEvent> received;
    std::vector<IMfxInputPort*> senders;
};

/// The events that a host announces, read once by the plug-in. Reading fails at `failAt`, if that is set.
class CTimedEventList final : public ITimedEventQueue
{
public:
    STDMETHODIMP QueryInterface(REFIID, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP Add(const TimedEvent& event) override;
    STDMETHODIMP GetCount(int* count) override;
    STDMETHODIMP GetAt(int index, TimedEvent* event) override;

    /// Adds a control change; its type is 2.
    void AddControlChange(HostTicks time, int channel, int controller, int value);

    std::vector<TimedEvent> events;
    std::optional<int> failAt;
};

/// Short messages due at once, whose reading fails at `failAt`.
class CFailingDataQueue final : public IMfxDataQueue
{
public:
    STDMETHODIMP QueryInterface(REFIID, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP Add(const ShortMessage& message) override;
    STDMETHODIMP GetCount(int* count) override;
    STDMETHODIMP GetAt(int index, ShortMessage* message) override;

    std::vector<ShortMessage> messages;
    int failAt = 0;
};

} // namespace NuvrelExt::DXPlugin::Testing
