#pragma once

#include "foundation/values/Value.h"

namespace Nuvrel::Core
{

/// A text or an object that can be watched, and whose readers each get a copy of their own.
template <class T>
class TIConstValueFactory : public virtual IValueChangedEventProvider
{
public:
    /// A copy of the present value, or null if there is none. TValueHolder<T>::View reads it as a T.
    virtual TValueCopy<T> CreateValue() const = 0;

    /// Brings a copy that the caller keeps, null or not, to what CreateValue would give now. A factory may do that in
    /// place, as TValueHolder<T>::UpdateCopy does, so that a reader who refreshes its copy often need not allocate;
    /// whatever the caller has read of the copy then changes with it.
    virtual void UpdateCopy(TValueCopy<T>& copy) const { copy = CreateValue(); }
};

/// A value factory that can also be written.
template <class T>
class TIValueFactory : public virtual TIConstValueFactory<T>
{
public:
    /// Stores a copy: the argument need not outlive the call.
    virtual void SetValue(T value) = 0;
};

/// A TValue that hands out only copies. It starts without a value.
template <class T, class EventProvider = CEventProvider>
class TValueFactory : public virtual TIValueFactory<T>
{
public:
    TValueCopy<T> CreateValue() const override { return stored.CopyValue(); }
    IEventProvider& GetValueChangedEventProvider() const override { return stored.GetValueChangedEventProvider(); }
    void SetValue(T value) override { stored.SetValue(value); }

    /// Like SetValue, but holds the given text or object itself, owned or borrowed, in place of a copy.
    void SetValuePointer(typename TValueHolder<T>::Pointer value) { stored.SetValuePointer(std::move(value)); }

private:
    TValue<T, EventProvider> stored;
};

} // namespace Nuvrel::Core
