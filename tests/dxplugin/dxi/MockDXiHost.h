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

/// Hosts write a record of their own length, which is longer than the fields that we know.
void CopyAsTheHostDoes(const TimedEvent& source, TimedEvent& target);
inline void CopyAsTheHostDoes(const ShortMessage& source, ShortMessage& target)
{
    target = source;
}

/// A host's list of items, read by the plug-in. Reading fails at `failAt`, if that is set.
template <class Interface, class Item>
class TItemList : public Interface
{
public:
    STDMETHODIMP QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP Add(const Item& item) override
    {
        items.push_back(item);
        return S_OK;
    }

    STDMETHODIMP GetCount(int* count) override
    {
        *count = static_cast<int>(items.size());
        return S_OK;
    }

    STDMETHODIMP GetAt(int index, Item* item) override
    {
        if (failAt == index)
            return E_UNEXPECTED;
        CopyAsTheHostDoes(items.at(index), *item);
        return S_OK;
    }

    std::vector<Item> items;
    std::optional<int> failAt;
};

/// A control change; its type is 2.
TimedEvent MakeControlChange(HostTicks time, int channel, int controller, int value);

class CTimedEventList final : public TItemList<ITimedEventQueue, TimedEvent>
{
public:
    void AddControlChange(HostTicks time, int channel, int controller, int value)
    {
        items.push_back(MakeControlChange(time, channel, controller, value));
    }
};

using CShortMessageList = TItemList<IMfxDataQueue, ShortMessage>;

} // namespace NuvrelExt::DXPlugin::Testing
