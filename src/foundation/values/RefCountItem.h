#pragma once

#include "foundation/ownership/OwnedPtr.h"
#include "foundation/text/CharString.h"

#include <atomic>
#include <type_traits>
#include <utility>

namespace Nuvrel::Core
{

/// An unchanging text or object that lives for as long as anybody holds a reference to it.
///
/// It lets the audio thread go on using a curve while the editor publishes the next one. The count is atomic, but a new
/// reference can only be made from one that is known to be alive. Hold references in a RefCountItemPtr.
template <class T>
class IRefCountItem
{
public:
    virtual ~IRefCountItem() = default;

    virtual void AddRef() = 0;

    /// Giving up the last reference destroys the item.
    virtual void Release() = 0;
    virtual int GetRefCount() const = 0;

    /// A text is never null.
    virtual T GetValue() const = 0;
};

/// What an item keeps a T in: a string for `const char*`, an owned pointer for `const Object&`.
template <class T>
using TRefCountHolder = std::conditional_t<std::is_reference_v<T>, OwnedPtr<std::remove_cvref_t<T>>, CCharString>;

/// An item that holds its own copy of a value. Create it with MakeRefCountItem.
template <class T, class Holder = TRefCountHolder<T>>
class RefCountItem final : public IRefCountItem<T>
{
public:
    /// The count starts at 1; that reference is the creator's.
    explicit RefCountItem(T value) : holder(CopyOf(value)) {}

    void AddRef() override { ++count; }

    void Release() override
    {
        if (--count == 0)
        {
            delete this;
        }
    }

    int GetRefCount() const override { return count; }

    T GetValue() const override
    {
        if constexpr (std::is_reference_v<T>)
        {
            return *holder;
        }
        else
        {
            return holder.GetCString();
        }
    }

private:
    ~RefCountItem() override = default;

    static Holder CopyOf(T value)
    {
        if constexpr (std::is_reference_v<T>)
        {
            return value.Clone();
        }
        else
        {
            return value;
        }
    }

    const Holder holder;
    std::atomic<int> count{1};
};

/// Holds one reference to an item, or nothing.
template <class T>
class RefCountItemPtr
{
public:
    using Item = IRefCountItem<T>;

    RefCountItemPtr() = default;

    /// Takes a reference of its own; that of the caller stays the caller's.
    RefCountItemPtr(Item* shared) : item(shared)
    {
        if (item)
        {
            item->AddRef();
        }
    }

    /// Takes over the caller's reference.
    static RefCountItemPtr Adopt(Item* referenced)
    {
        RefCountItemPtr pointer;
        pointer.item = referenced;
        return pointer;
    }

    RefCountItemPtr(const RefCountItemPtr& other) : RefCountItemPtr(other.item) {}
    RefCountItemPtr(RefCountItemPtr&& other) noexcept : item(std::exchange(other.item, nullptr)) {}

    RefCountItemPtr& operator=(RefCountItemPtr other) noexcept
    {
        std::swap(item, other.item);
        return *this;
    }

    ~RefCountItemPtr()
    {
        if (item)
        {
            item->Release();
        }
    }

    Item* Get() const { return item; }
    Item& operator*() const { return *item; }
    Item* operator->() const { return item; }
    explicit operator bool() const { return item != nullptr; }

private:
    Item* item = nullptr;
};

/// Copies a value into a new item: `MakeRefCountItem<const IFunction&>(curve)`. A null text becomes an empty one.
template <class T>
RefCountItemPtr<T> MakeRefCountItem(std::type_identity_t<T> value)
{
    return RefCountItemPtr<T>::Adopt(new RefCountItem<T>(value));
}

} // namespace Nuvrel::Core
