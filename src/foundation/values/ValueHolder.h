#pragma once

#include "foundation/ownership/Ownership.h"

#include <atomic>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Nuvrel::Core
{

/// Keeps a value of one of three kinds, and so lets one template serve them all:
///
/// - a plain value, such as a number or an enumeration;
/// - a text, passed as `const char*`;
/// - an object with a Clone function, passed as `const Object&`.
///
/// Set stores a copy and tells whether that counts as a change. Get is valid until the next Set.
/// CreateCopy gives a Copy that the caller owns, and View turns such a copy back into a T. UpdateCopy brings a copy
/// that the caller keeps up to date, as CreateCopy would, but in place where the object can take that on.
///
/// A number or an enumeration may be read on one thread while another sets it. NaN differs even from itself.
template <class T>
class TValueHolder
{
public:
    using Copy = T;

    static T View(const Copy& copy) { return copy; }
    static Copy CopyOf(T value) { return value; }

    TValueHolder() = default;
    explicit TValueHolder(T initial) : stored(std::move(initial)) {}

    T Get() const { return stored; }
    Copy CreateCopy() const { return stored; }
    void UpdateCopy(Copy& copy) const { copy = stored; }

    bool Set(T value)
    {
        if (value == Get())
        {
            return false;
        }
        stored = std::move(value);
        return true;
    }

private:
    std::conditional_t<std::is_scalar_v<T>, std::atomic<T>, T> stored{};
};

/// Keeps a text, initially null. Texts are compared by content, and null differs from the empty text.
template <>
class TValueHolder<const char*>
{
public:
    using Copy = std::unique_ptr<char[]>;
    using Pointer = TOwnership<const char[]>;

    static const char* View(const Copy& copy) { return copy.get(); }

    /// Null for a null text.
    static Copy CopyOf(const char* text);

    TValueHolder() = default;
    explicit TValueHolder(const char* initial) { Set(initial); }

    const char* Get() const { return stored.Get(); }
    Copy CreateCopy() const { return CopyOf(Get()); }
    void UpdateCopy(Copy& copy) const { copy = CreateCopy(); }
    bool Set(const char* text);

    /// Like Set, but holds the given text itself.
    bool SetPointer(Pointer text);

private:
    Pointer stored;
};

/// An object that can become equal to another in its own storage, and answers false where it cannot.
template <class Object>
concept AssignableInPlace = requires(Object& target, const Object& source) {
    {
        target.AssignFrom(source)
    } -> std::same_as<bool>;
};

/// Keeps an object, initially none. Objects are not compared: every Set is a change.
template <class Object>
class TValueHolder<const Object&>
{
public:
    using Copy = std::unique_ptr<Object>;
    using Pointer = TOwnership<const Object>;

    static const Object& View(const Copy& copy) { return *copy; }
    static Copy CopyOf(const Object& object) { return object.Clone(); }

    TValueHolder() = default;
    explicit TValueHolder(const Object& initial) : stored(initial.Clone()) {}

    /// There must be an object.
    const Object& Get() const { return *stored; }

    /// Null while there is no object.
    Copy CreateCopy() const { return stored ? CopyOf(*stored) : nullptr; }

    /// A copy that can take on the held object in place keeps its storage, and the address that readers have of it.
    /// Any other is replaced by a clone, or by null while there is no object.
    void UpdateCopy(Copy& copy) const
    {
        if constexpr (AssignableInPlace<Object>)
        {
            if (stored && copy && copy->AssignFrom(*stored))
            {
                return;
            }
        }
        copy = CreateCopy();
    }

    bool Set(const Object& object) { return SetPointer(object.Clone()); }

    /// Like Set, but holds the given object itself.
    bool SetPointer(Pointer object)
    {
        stored = std::move(object);
        return true;
    }

private:
    Pointer stored;
};

/// A copy of a value, owned by whoever has it: the value itself, a unique_ptr to characters, or one to a clone.
template <class T>
using TValueCopy = typename TValueHolder<T>::Copy;

} // namespace Nuvrel::Core
