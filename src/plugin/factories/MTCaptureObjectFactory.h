#pragma once

#include "dsp/frame/Filter.h"
#include "foundation/values/ValueHolder.h"
#include "plugin/factories/BaseMTCaptureObjectFactory.h"
#include "plugin/factories/FactoryCollection.h"

#include <atomic>

namespace Nuvrel::Audio::Plugin
{

/// A string, curve, surface or custom property on its way from the audio thread.
///
/// It points at the filter's own object, which changes only under the shared lock, and each reader makes or updates
/// its copy under that lock. Publishing thus costs the audio thread a pointer, however large the value, and a reader
/// that keeps its copy of a waveform pays for the new samples only.
template <class T>
class TMTCaptureObjectFactory final : public TBaseMTCaptureObjectFactory<T>
{
public:
    /// Starts by pointing at `value`, with its announcement still due.
    TMTCaptureObjectFactory(const DataModel::TIConstInfo<T>& descriptor, T value, Core::ILock& lock);

    Core::TValueCopy<T> CreateValue() const override;
    void UpdateCopy(Core::TValueCopy<T>& copy) const override;

    /// Holds a copy in place of the object that it pointed at, and notifies at once.
    void SetValue(T value) override;

    /// Shows `value` itself, which must stay as it is whenever the shared lock is free. Call it under that lock, and
    /// `NotifyIfPending` after releasing it. The previous value may already be gone.
    void PointAt(T value);

    /// Announces a value that has not been announced yet. It never takes the shared lock, which a reader may hold.
    void NotifyIfPending();

private:
    Core::TValueHolder<T> holder; // Under the shared lock.
    std::atomic<bool> pending{false};
};

extern template class TMTCaptureObjectFactory<DataModel::StringValue>;
extern template class TMTCaptureObjectFactory<DataModel::CurveValue>;
extern template class TMTCaptureObjectFactory<DataModel::SurfaceValue>;
extern template class TMTCaptureObjectFactory<DataModel::CustomPropertyValue>;

/// The outputs of one kind, all under one lock. Others can only read them.
template <class T>
class TConstMTCaptureObjectFactories final
    : public TFactoryCollection<TMTCaptureObjectFactory<T>, DataModel::TIConstCaptureObjectFactory<T>>
{
public:
    /// There must be a value for each descriptor.
    TConstMTCaptureObjectFactories(const DSP::TIInfoList<T>& infos, const DSP::TIOutputValues<T>& values,
                                   Core::ILock& lock)
    {
        for (int index = 0; index < infos.GetCount(); ++index)
        {
            this->elements.emplace_back(*infos.GetItem(index), values.GetValue(index), lock);
        }
    }
};

} // namespace Nuvrel::Audio::Plugin
