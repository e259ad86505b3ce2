#pragma once

#include "dsp/descriptors/InfoList.h"
#include "foundation/system/CriticalSection.h"
#include "foundation/values/RefCountItem.h"
#include "plugin/factories/BaseMTCaptureObjectFactory.h"
#include "plugin/factories/FactoryCollection.h"

#include <atomic>
#include <functional>
#include <vector>

namespace Nuvrel::Audio::Plugin
{

/// A string, curve, surface or custom property on its way to the audio thread.
///
/// Each value lives in a counted item, of which the audio thread takes a reference instead of a copy. A replaced item
/// is retired, and freed by the first writer to find that nobody else holds it. So the audio thread neither allocates
/// nor frees, and waits at most for the exchange of a pointer. Any thread may call anything.
template <class T>
class TMTRefCountCaptureObjectFactory final : public TBaseMTCaptureObjectFactory<T>
{
public:
    /// Starts at the default of the descriptor, which counts as a change.
    TMTRefCountCaptureObjectFactory(const DataModel::TIConstInfo<T>& descriptor, Core::ILock& lock);

    /// Never null.
    Core::TValueCopy<T> CreateValue() const override;

    /// Notifies, with no lock held, unless the value is the present one. Texts and custom properties are compared by
    /// content; a function is the same only as itself. A null text is always new, and becomes an empty one.
    void SetValue(T value) override;

    /// Lets `edit` change a copy of the value, and publishes that copy if it answers true. Should another writer come
    /// in between, the edit starts again from that writer's value.
    void Modify(const std::function<bool(Core::TValueCopy<T>&)>& edit);

    /// For the audio thread: the current item if it is new since the last call, else null.
    Core::RefCountItemPtr<T> TakeChangedItem();

private:
    using ItemPtr = Core::RefCountItemPtr<T>;

    ItemPtr GetCurrentItem() const;
    bool Publish(T value, const Core::IRefCountItem<T>* expected);
    void Retire(ItemPtr replaced);

    ItemPtr current; // Under the shared lock.
    std::atomic<bool> changed{true};
    System::CCriticalSection retiredLock;
    std::vector<ItemPtr> retired;
};

extern template class TMTRefCountCaptureObjectFactory<DataModel::StringValue>;
extern template class TMTRefCountCaptureObjectFactory<DataModel::CurveValue>;
extern template class TMTRefCountCaptureObjectFactory<DataModel::SurfaceValue>;
extern template class TMTRefCountCaptureObjectFactory<DataModel::CustomPropertyValue>;

/// The inputs of one kind: an object for each descriptor, all under one lock.
template <class T>
class TMTRefCountCaptureObjectFactories final
    : public TFactoryCollection<TMTRefCountCaptureObjectFactory<T>, DataModel::TICaptureObjectFactory<T>>
{
public:
    TMTRefCountCaptureObjectFactories(const DSP::TIInfoList<T>& infos, Core::ILock& lock)
    {
        for (int index = 0; index < infos.GetCount(); ++index)
        {
            this->elements.emplace_back(*infos.GetItem(index), lock);
        }
    }
};

} // namespace Nuvrel::Audio::Plugin
