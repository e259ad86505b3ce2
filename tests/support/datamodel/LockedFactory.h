#pragma once

#include "datamodel/capture/CaptureEvents.h"
#include "datamodel/capture/CaptureObjectFactory.h"
#include "foundation/events/MTEventProvider.h"

#include <atomic>

namespace Nuvrel::Testing
{
/// The least source of a timer proxy that any thread may write. It starts without a value, and every write notifies.
template <class T>
class TLockedFactory final : public DataModel::TCapturable<DataModel::TCaptureEvents<System::CMTEventProvider>,
                                                           DataModel::TICaptureObjectFactory<T>>
{
public:
    using DataModel::TCaptureEvents<System::CMTEventProvider>::NotifyValueChanged;

    Core::TValueCopy<T> CreateValue() const override
    {
        ++copyCount;
        const Core::CAutoLock guard(lock);
        return value.CreateCopy();
    }

    void SetValue(T newValue) override
    {
        {
            const Core::CAutoLock guard(lock);
            value.Set(newValue);
        }
        this->NotifyValueChanged();
    }

    const DataModel::TIConstInfo<T>& GetInfo() const override { return info; }

    /// How many copies were made since the last call.
    int TakeCopyCount() { return copyCount.exchange(0); }

    DataModel::TInfo<T> info;

private:
    mutable System::CCriticalSection lock;
    mutable std::atomic<int> copyCount{0};
    Core::TValueHolder<T> value;
};
} // namespace Nuvrel::Testing
