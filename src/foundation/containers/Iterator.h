#pragma once

namespace Nuvrel::Containers
{
/// What all iterators share. A new iterator stands at the end:
///
///     for (names.First(); !names.IsEnd(); names.Next())
///         Use(names.GetCurrent());
///
/// The container must outlive the iterator, and keep the current element for as long as it is current.
class IIteration
{
public:
    virtual ~IIteration() = default;

    [[nodiscard]] virtual bool IsEnd() const = 0;
    virtual void SetEnd() = 0;
    virtual void First() = 0;

    /// Does nothing at the end.
    virtual void Next() = 0;
};

/// Walks values: numbers or C strings.
template <typename T>
class IConstValueIterator : public virtual IIteration
{
public:
    /// Not to be asked at the end. A C string stays the container's.
    [[nodiscard]] virtual T GetCurrent() const = 0;
};

/// Walks objects, seen through their interface `T`.
template <typename T>
class IConstIterator : public virtual IIteration
{
public:
    /// The object stays the container's. Null at the end.
    [[nodiscard]] virtual const T* GetCurrent() const = 0;
};

/// Walks objects that can be modified.
template <typename T>
class IIterator : public virtual IConstIterator<T>
{
public:
    using IConstIterator<T>::GetCurrent;
    [[nodiscard]] virtual T* GetCurrent() = 0;
};

/// Walks objects in either direction. Stepping off either side of the container leads to the same end.
template <typename T>
class I2WaysIterator : public virtual IIterator<T>
{
public:
    virtual void Last() = 0;

    /// Does nothing at the end.
    virtual void Previous() = 0;
};
} // namespace Nuvrel::Containers
