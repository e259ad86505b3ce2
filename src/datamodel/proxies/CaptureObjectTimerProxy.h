#pragma once

#include "datamodel/capture/CaptureObjectFactory.h"
#include "datamodel/proxies/BaseTimerProxy.h"
#include "datamodel/proxies/TimerProxy.h"

namespace Nuvrel::DataModel
{
/// A read-only string, curve, surface or custom property, brought over to the thread of a timer. This is how the
/// waveform gets from the audio thread to the screen.
///
/// The proxy holds a copy of its own, which it brings up to date at most once in a tick. The source is a factory
/// because only the source can do that safely, under its own lock, and it may do so in place: a waveform then takes
/// only its new samples and keeps its storage. While the source has no value, the proxy shows the default of the
/// descriptor. A text is never null.
template <class T>
class TConstCaptureObjectTimerProxy : public CBaseTimerProxy,
                                      public virtual TIConstCaptureObjectTimerProxy<TIConstCaptureObject<T>>
{
public:
    /// Both arguments must outlive the proxy.
    TConstCaptureObjectTimerProxy(const TIConstCaptureObjectFactory<T>& source, System::ITimerProvider& timers);

    /// Valid until the next tick, update or write, which may also change a curve in place.
    T GetValue() const override { return Core::TValueHolder<T>::View(copy); }

    /// The source's own descriptor.
    const TIConstInfo<T>& GetInfo() const override { return source.GetInfo(); }

    /// If the source has changed, brings the copy up to date and notifies, even if nothing in it differs.
    void Update() override;

protected:
    Core::TValueCopy<T> copy; ///< Never null.

private:
    void CopySource();

    const TIConstCaptureObjectFactory<T>& source;
};

/// A timer proxy whose writes and captures reach the source at once, and are announced at once, paused or not.
template <class T>
class TCaptureObjectTimerProxy final
    : public TConstCaptureObjectTimerProxy<T>,
      public virtual TICaptureObjectTimerProxy<TIConstCaptureObject<T>, TICaptureObject<T>>
{
public:
    /// Both arguments must outlive the proxy.
    TCaptureObjectTimerProxy(TICaptureObjectFactory<T>& source, System::ITimerProvider& timers);

    /// The proxy shows the value as written, whatever the source makes of it, until the source next changes.
    void SetValue(T value) override;

    void BeginCapture() override { this->ForwardCapture(writableSource, true); }
    void EndCapture() override { this->ForwardCapture(writableSource, false); }

private:
    TICaptureObjectFactory<T>& writableSource;
};

extern template class TConstCaptureObjectTimerProxy<StringValue>;
extern template class TConstCaptureObjectTimerProxy<CurveValue>;
extern template class TConstCaptureObjectTimerProxy<SurfaceValue>;
extern template class TConstCaptureObjectTimerProxy<CustomPropertyValue>;

extern template class TCaptureObjectTimerProxy<StringValue>;
extern template class TCaptureObjectTimerProxy<CurveValue>;
extern template class TCaptureObjectTimerProxy<SurfaceValue>;
extern template class TCaptureObjectTimerProxy<CustomPropertyValue>;
} // namespace Nuvrel::DataModel
