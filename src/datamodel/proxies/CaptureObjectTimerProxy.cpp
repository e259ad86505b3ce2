#include "datamodel/proxies/CaptureObjectTimerProxy.h"

#include <type_traits>
#include <utility>

namespace Nuvrel::DataModel
{
template <class T>
TConstCaptureObjectTimerProxy<T>::TConstCaptureObjectTimerProxy(const TIConstCaptureObjectFactory<T>& source,
                                                                System::ITimerProvider& timers)
    : CBaseTimerProxy(source.GetValueChangedEventProvider(), source, timers), source(source)
{
    CopySource();
}

template <class T>
void TConstCaptureObjectTimerProxy<T>::Update()
{
    // The flag is lowered first, so that a change made during the copy is left for the next tick.
    if (TakePendingChange())
    {
        CopySource();
        NotifyValueChanged();
    }
}

template <class T>
void TConstCaptureObjectTimerProxy<T>::CopySource()
{
    source.UpdateCopy(copy);
    if (!copy)
    {
        copy = Core::TValueHolder<T>::CopyOf(TObjectKind<T>::GetDefault(source.GetInfo()));
    }
}

template <class T>
TCaptureObjectTimerProxy<T>::TCaptureObjectTimerProxy(TICaptureObjectFactory<T>& source, System::ITimerProvider& timers)
    : TConstCaptureObjectTimerProxy<T>(source, timers), writableSource(source)
{
}

template <class T>
void TCaptureObjectTimerProxy<T>::SetValue(T value)
{
    if constexpr (std::is_same_v<T, StringValue>)
    {
        value = value ? value : "";
    }

    // The argument may be the very copy that is replaced here, so that one lives until the source has been served.
    const auto previous = std::exchange(this->copy, Core::TValueHolder<T>::CopyOf(value));
    this->TakePendingChange();
    this->WriteWithoutEcho([&] { writableSource.SetValue(value); });
    this->NotifyValueChanged();
}

template class TConstCaptureObjectTimerProxy<StringValue>;
template class TConstCaptureObjectTimerProxy<CurveValue>;
template class TConstCaptureObjectTimerProxy<SurfaceValue>;
template class TConstCaptureObjectTimerProxy<CustomPropertyValue>;

template class TCaptureObjectTimerProxy<StringValue>;
template class TCaptureObjectTimerProxy<CurveValue>;
template class TCaptureObjectTimerProxy<SurfaceValue>;
template class TCaptureObjectTimerProxy<CustomPropertyValue>;
} // namespace Nuvrel::DataModel
