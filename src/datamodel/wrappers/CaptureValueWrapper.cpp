/*
 * Links a wrapper to its owner in two directions: bound functions carry reads, writes and captures
 * to the owner, and relays turn the owner's events into the wrapper's own. Where the owner has no
 * matching event, the wrapper notifies by itself. `Disconnect` cuts both directions.
 */
#include "datamodel/wrappers/CaptureValueWrapper.h"

#include <utility>

namespace Nuvrel::DataModel
{
namespace
{
Core::CCallbackHelper SubscribeIfGiven(Core::IEventProvider* event, Core::TAnyListener<> listener)
{
    // A missing event gives an unconnected helper, which `RelaysChanges` and `RelaysCapture` later
    // report as an owner that announces nothing.
    return event ? event->Subscribe(std::move(listener)) : Core::CCallbackHelper();
}
} // namespace

// The relays are declared after `read` and `connected`, so both are ready before an event can
// arrive, and the relays are destroyed before them.
template <class T, class EventProvider>
TConstCaptureValueWrapper<T, EventProvider>::TConstCaptureValueWrapper(const TIConstInfo<T>& info,
                                                                       std::function<T()> read,
                                                                       const CPropertyEvents& events)
    : TBaseConstCaptureObject<T, EventProvider>(info), read(std::move(read)),
      beginRelay(SubscribeIfGiven(events.captureBegin, [this] { OnOwnerCapture(true); })),
      endRelay(SubscribeIfGiven(events.captureEnd, [this] { OnOwnerCapture(false); })),
      changeRelay(SubscribeIfGiven(events.valueChanged, [this] { this->NotifyValueChanged(); }))
{
}

template <class T, class EventProvider>
T TConstCaptureValueWrapper<T, EventProvider>::GetValue() const
{
    // `read` keeps its binding after `Disconnect`, when the owner may be gone, so `connected` must
    // be tested before the call.
    return connected && read ? read() : TObjectKind<T>::GetDefault(this->GetInfo());
}

template <class T, class EventProvider>
void TConstCaptureValueWrapper<T, EventProvider>::Disconnect()
{
    // The relays go first, so that a later event of the owner cannot set the captured state again
    // after it is cleared.
    beginRelay.Disconnect();
    endRelay.Disconnect();
    changeRelay.Disconnect();
    connected = false;
    this->StoreCaptured(false);
}

template <class T, class EventProvider>
void TConstCaptureValueWrapper<T, EventProvider>::OnOwnerCapture(bool began)
{
    // Stored before the notification, so a listener that asks for the state gets the new one.
    this->StoreCaptured(began);
    this->NotifyCapture(began);
}

template <class T, class EventProvider>
TCaptureValueWrapper<T, EventProvider>::TCaptureValueWrapper(const TIConstInfo<T>& info, std::function<T()> read,
                                                             std::function<void(T)> write,
                                                             const CPropertyEvents& events, CCaptureOperations capture)
    : TConstCaptureValueWrapper<T, EventProvider>(info, std::move(read), events), write(std::move(write)),
      captureOperations(std::move(capture))
{
}

template <class T, class EventProvider>
void TCaptureValueWrapper<T, EventProvider>::SetValue(T value)
{
    if (this->IsConnected() && write)
    {
        write(value);
    }
    // With a relay, the owner's own event becomes the notification, and another one here would
    // report the same change twice.
    if (!this->RelaysChanges())
    {
        this->NotifyValueChanged();
    }
}

template <class T, class EventProvider>
void TCaptureValueWrapper<T, EventProvider>::ForwardCapture(const CCaptureOperations::Operation& operation,
                                                            bool capture)
{
    if (this->IsConnected() && operation)
    {
        operation();
    }
    // A relay alone is not enough: without an operation the owner has not been called and has
    // nothing to announce, so the wrapper must record the capture.
    const bool announcedByOwner = operation && this->RelaysCapture(capture);
    if (!announcedByOwner)
    {
        this->SetCaptured(capture);
    }
}

// The member bodies are visible only here, so another pair of value type and event provider needs
// its own line here and an `extern` one in the header, or it will not link.
template class TConstCaptureValueWrapper<ParamValue>;
template class TConstCaptureValueWrapper<ParamValue, System::CMTEventProvider>;
template class TConstCaptureValueWrapper<StringValue>;

template class TCaptureValueWrapper<ParamValue>;
template class TCaptureValueWrapper<ParamValue, System::CMTEventProvider>;
template class TCaptureValueWrapper<StringValue>;

std::unique_ptr<Objects::ICaptureParamWrapper> CreateEnableParamWrapper(Core::IEnable& owner,
                                                                        const Objects::IConstParamInfo& info)
{
    // No capture operations are passed, so a capture of this parameter changes only the wrapper's
    // own state.
    return CParamWrapper::Create(owner, info, &Core::IEnable::IsEnabled, &Core::IEnable::SetEnabled,
                                 owner.GetEnableChangedEventProvider());
}
} // namespace Nuvrel::DataModel
