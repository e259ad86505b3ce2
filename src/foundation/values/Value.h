#pragma once

#include "foundation/values/ValueChangedEventProvider.h"
#include "foundation/values/ValueHolder.h"

namespace Nuvrel::Core
{

/// A value that can be read and watched. T is a plain type, `const char*` or `const Object&`.
template <class T>
class TIConstValue : public virtual IValueChangedEventProvider
{
public:
    /// A text or an object stays valid until the value changes.
    virtual T GetValue() const = 0;
};

/// A value that can also be written.
template <class T>
class TIValue : public virtual TIConstValue<T>
{
public:
    /// Stores a copy: the argument need not outlive the call.
    virtual void SetValue(T value) = 0;
};

/// A stored value with its event, which fires after each change; TValueHolder says what counts as one.
///
/// Written by one thread at a time. With System::CMTEventProvider, other threads may listen to it.
template <class T, class EventProvider = CEventProvider>
class TValue : public virtual TIValue<T>
{
public:
    /// Zero, a null text, or no object yet.
    TValue() = default;
    explicit TValue(T initial) : holder(initial) {}

    T GetValue() const override { return holder.Get(); }
    IEventProvider& GetValueChangedEventProvider() const override { return valueChanged; }

    void SetValue(T value) override
    {
        if (holder.Set(value))
        {
            valueChanged.Notify();
        }
    }

    /// Like SetValue, but holds the given text or object itself, owned or borrowed, in place of a copy.
    template <class Holder = TValueHolder<T>>
    void SetValuePointer(typename Holder::Pointer value)
    {
        if (holder.SetPointer(std::move(value)))
        {
            valueChanged.Notify();
        }
    }

    /// A copy for the caller; null for a null text, and while there is no object.
    TValueCopy<T> CopyValue() const { return holder.CreateCopy(); }

private:
    TValueHolder<T> holder;
    mutable EventProvider valueChanged;
};

} // namespace Nuvrel::Core
