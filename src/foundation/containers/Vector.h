#pragma once

#include "foundation/containers/Count.h"

namespace Nuvrel::Containers
{
/// A list of objects, seen through their interface `T`.
template <typename T>
class IConstVector : public virtual IConstCount
{
public:
    /// The object stays the list's, and may be gone once the list is resized. Null for an empty slot.
    [[nodiscard]] virtual const T* GetItem(int index) const = 0;
};

/// A list whose objects can be modified.
template <typename T>
class IVector : public virtual IConstVector<T>
{
public:
    using IConstVector<T>::GetItem;
    [[nodiscard]] virtual T* GetItem(int index) = 0;
};

/// A list of values: numbers, C strings, or references to objects.
template <typename T>
class IConstValueVector : public virtual IConstCount
{
public:
    /// A C string or a reference stays valid until its slot changes.
    [[nodiscard]] virtual T GetValue(int index) const = 0;
};

/// A list whose values can be replaced.
template <typename T>
class IValueVector : public virtual IConstValueVector<T>
{
public:
    virtual void SetValue(int index, T value) = 0;
};
} // namespace Nuvrel::Containers
