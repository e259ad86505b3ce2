#include "plugin/factories/MTCaptureObjectFactory.h"

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;

template <class T>
TMTCaptureObjectFactory<T>::TMTCaptureObjectFactory(const TIConstInfo<T>& descriptor, T value, Core::ILock& lock)
    : TBaseMTCaptureObjectFactory<T>(descriptor, lock)
{
    PointAt(value);
}

template <class T>
Core::TValueCopy<T> TMTCaptureObjectFactory<T>::CreateValue() const
{
    const Core::CAutoLock guard(this->sharedLock);
    return holder.CreateCopy();
}

template <class T>
void TMTCaptureObjectFactory<T>::UpdateCopy(Core::TValueCopy<T>& copy) const
{
    const Core::CAutoLock guard(this->sharedLock);
    holder.UpdateCopy(copy);
}

template <class T>
void TMTCaptureObjectFactory<T>::SetValue(T value)
{
    {
        const Core::CAutoLock guard(this->sharedLock);
        holder.Set(value);
        pending = true;
    }
    NotifyIfPending();
}

template <class T>
void TMTCaptureObjectFactory<T>::PointAt(T value)
{
    // Emptied first, or it would compare the new text with one that the filter may have freed.
    holder = Core::TValueHolder<T>();
    if constexpr (std::is_reference_v<T>)
    {
        holder.SetPointer(value);
    }
    else
    {
        holder.SetPointer({value, false});
    }
    pending = true;
}

template <class T>
void TMTCaptureObjectFactory<T>::NotifyIfPending()
{
    if (pending.exchange(false))
    {
        this->NotifyValueChanged();
    }
}

template class TMTCaptureObjectFactory<StringValue>;
template class TMTCaptureObjectFactory<CurveValue>;
template class TMTCaptureObjectFactory<SurfaceValue>;
template class TMTCaptureObjectFactory<CustomPropertyValue>;

} // namespace Nuvrel::Audio::Plugin
