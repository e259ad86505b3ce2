/*
 * Hands values from writing threads to the audio thread by exchanging a pointer to a counted item.
 * Writers build the new item first, swap it with `current` under the shared lock in `Publish`, and
 * pass the old one to `Retire`, which frees it once its readers are gone. `TakeChangedItem`
 * collects the newest item at the other end, so values replaced between two calls are skipped.
 */
#include "plugin/factories/MTRefCountCaptureObjectFactory.h"

#include <cstring>
#include <utility>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;

namespace
{

bool IsSame(StringValue text, StringValue held)
{
    return text && std::strcmp(text, held) == 0;
}

bool IsSame(CustomPropertyValue value, CustomPropertyValue held)
{
    return value.IsEqual(held);
}

template <class Function>
bool IsSame(const Function& function, const Function& held)
{
    return &function == &held;
}

} // namespace

template <class T>
TMTRefCountCaptureObjectFactory<T>::TMTRefCountCaptureObjectFactory(const TIConstInfo<T>& descriptor, Core::ILock& lock)
    : TBaseMTCaptureObjectFactory<T>(descriptor, lock),
      current(Core::MakeRefCountItem<T>(TObjectKind<T>::GetDefault(descriptor)))
{
}

template <class T>
Core::TValueCopy<T> TMTRefCountCaptureObjectFactory<T>::CreateValue() const
{
    return Core::TValueHolder<T>::CopyOf(GetCurrentItem()->GetValue());
}

template <class T>
void TMTRefCountCaptureObjectFactory<T>::SetValue(T value)
{
    if (IsSame(value, GetCurrentItem()->GetValue()))
    {
        // An unchanged value is still a chance to free items whose readers have let go since the
        // last write.
        Retire(nullptr);
        return;
    }
    Publish(value, nullptr);
}

template <class T>
void TMTRefCountCaptureObjectFactory<T>::Modify(const std::function<bool(Core::TValueCopy<T>&)>& edit)
{
    for (;;)
    {
        // Holding `base` keeps its address from being reused for another item, so the pointer
        // comparison in `Publish` cannot take a newer item for this one.
        const ItemPtr base = GetCurrentItem();
        Core::TValueCopy<T> copy = Core::TValueHolder<T>::CopyOf(base->GetValue());
        if (!edit(copy) || Publish(Core::TValueHolder<T>::View(copy), base.Get()))
        {
            return;
        }
    }
}

template <class T>
Core::RefCountItemPtr<T> TMTRefCountCaptureObjectFactory<T>::TakeChangedItem()
{
    if (!changed)
    {
        return nullptr;
    }
    const Core::CAutoLock guard(this->sharedLock);
    // Cleared under the lock in which `Publish` sets it: a publication comes either before, and is
    // returned here, or after, and leaves the flag set for the next call.
    changed = false;
    return current;
}

template <class T>
Core::RefCountItemPtr<T> TMTRefCountCaptureObjectFactory<T>::GetCurrentItem() const
{
    const Core::CAutoLock guard(this->sharedLock);
    return current;
}

/// False, and no change, if an item is expected to be the current one and is not.
template <class T>
bool TMTRefCountCaptureObjectFactory<T>::Publish(T value, const Core::IRefCountItem<T>* expected)
{
    // Allocates before the lock is taken, so that the audio thread waits for no more than the
    // swap.
    ItemPtr item = Core::MakeRefCountItem<T>(value);
    {
        const Core::CAutoLock guard(this->sharedLock);
        if (expected && expected != current.Get())
        {
            return false;
        }
        std::swap(current, item);
        changed = true;
    }
    // Since the swap, `item` holds the replaced value; retiring it here keeps any freeing outside
    // the shared lock.
    Retire(std::move(item));
    this->NotifyValueChanged();
    return true;
}

/// Keeps `replaced`, which may be null, and frees whatever has lost its last reader. Only the current item is ever
/// handed out, so a count of 1 cannot rise again.
template <class T>
void TMTRefCountCaptureObjectFactory<T>::Retire(ItemPtr replaced)
{
    const Core::CAutoLock guard(retiredLock);
    if (replaced)
    {
        retired.push_back(std::move(replaced));
    }
    // The list's own reference is the 1. An item that the audio thread still uses has 2, and stays
    // until a later write.
    std::erase_if(retired, [](const ItemPtr& item) { return item->GetRefCount() == 1; });
}

template class TMTRefCountCaptureObjectFactory<StringValue>;
template class TMTRefCountCaptureObjectFactory<CurveValue>;
template class TMTRefCountCaptureObjectFactory<SurfaceValue>;
template class TMTRefCountCaptureObjectFactory<CustomPropertyValue>;

} // namespace Nuvrel::Audio::Plugin
