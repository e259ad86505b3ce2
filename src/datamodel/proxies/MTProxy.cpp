#include "datamodel/proxies/MTProxy.h"

namespace Nuvrel::DataModel
{
template <class T>
TConstMTProxy<T>::TConstMTProxy(const TIConstCaptureObject<T>& source, System::IThreadInvoker& proxyThread,
                                System::IThreadInvoker& ownerThread)
    : ownerThread(ownerThread), source(source), postUpdate(proxyThread, this, &TConstMTProxy::Update),
      postCapturedState(proxyThread, this, &TConstMTProxy::ReceiveCapturedState)
{
    if (!ownerThread.Invoke([this] { Subscribe(); }))
    {
        // The owner thread is gone, but readers still need something to read.
        value.Show(TMirroredValue<T>(TObjectKind<T>::GetDefault(source.GetInfo())));
    }
    SetCaptured(capturedState.GetShown());
}

template <class T>
TConstMTProxy<T>::~TConstMTProxy()
{
    ownerThread.Invoke([this] { subscriptions.clear(); });
}

template <class T>
void TConstMTProxy<T>::Subscribe()
{
    // The proxy's thread is waiting for this call, so what it shows may be set from here.
    value.Show(TMirroredValue<T>(source.GetValue()));
    capturedState.Show(source.IsCaptured());

    // These may run while the proxy is still being built, or already being destroyed: nothing in them is virtual.
    subscriptions.emplace_back(source.GetValueChangedEventProvider(), [this] { SendValue(); });
    subscriptions.emplace_back(source.GetCaptureBeginEventProvider(), [this] { SendCapturedState(true); });
    subscriptions.emplace_back(source.GetCaptureEndEventProvider(), [this] { SendCapturedState(false); });
}

template <class T>
void TConstMTProxy<T>::SendValue()
{
    if (value.Send(TMirroredValue<T>(source.GetValue())))
    {
        postUpdate.Execute();
    }
}

template <class T>
void TConstMTProxy<T>::Update()
{
    if (value.Receive())
    {
        NotifyValueChanged();
    }
}

template <class T>
void TConstMTProxy<T>::SendCapturedState(bool capture)
{
    if (capturedState.Send(capture))
    {
        postCapturedState.Execute();
    }
}

template <class T>
void TConstMTProxy<T>::ReceiveCapturedState()
{
    if (capturedState.Receive())
    {
        SetCaptured(capturedState.GetShown());
    }
}

template <class T>
TMTProxy<T>::TMTProxy(TICaptureObject<T>& source, System::IThreadInvoker& proxyThread,
                      System::IThreadInvoker& ownerThread)
    : TConstMTProxy<T>(source, proxyThread, ownerThread), writableSource(source)
{
}

template <class T>
void TMTProxy<T>::SetValue(T newValue)
{
    // The argument may be the very value that is replaced here, so that one lives until the source has been served.
    const TMirroredValue<T> previous = this->value.Show(TMirroredValue<T>(newValue));

    if constexpr (PlainKind<T>)
    {
        const bool changed = previous != this->value.GetShown();
        this->ownerThread.Invoke([&] {
            writableSource.SetValue(newValue);
            this->SendValue(); // A source that clamps the value back to what it held says nothing by itself.
        });
        if (changed)
        {
            this->NotifyValueChanged();
        }
    }
    else
    {
        this->ownerThread.Invoke([&] { writableSource.SetValue(newValue); });
    }
}

template <class T>
void TMTProxy<T>::ForwardCapture(bool capture)
{
    const bool changed = this->capturedState.Show(capture) != capture;
    this->StoreCaptured(capture);
    this->ownerThread.Invoke([&] { capture ? writableSource.BeginCapture() : writableSource.EndCapture(); });
    if (changed)
    {
        this->NotifyCapture(capture);
    }
}

template class TConstMTProxy<ParamValue>;
template class TConstMTProxy<StringValue>;
template class TConstMTProxy<CurveValue>;
template class TConstMTProxy<SurfaceValue>;

template class TMTProxy<ParamValue>;
template class TMTProxy<StringValue>;
template class TMTProxy<CurveValue>;
template class TMTProxy<SurfaceValue>;
} // namespace Nuvrel::DataModel
