#pragma once

#include "foundation/ownership/Void.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Nuvrel::Core
{

/// An owned U can be handed over as an owned T.
template <class U, class T>
concept OwnableAs = std::convertible_to<std::unique_ptr<U>, std::unique_ptr<T>>;

/// An argument of type U is a T that stays behind when the call is over.
template <class U, class T>
concept BorrowableAs = std::is_lvalue_reference_v<U> && std::convertible_to<std::add_pointer_t<U>, T*>;

/// A pointer to an object that is either owned or borrowed.
///
/// Take it by value where the caller may choose, and the call says which it is:
///
///     void SetCurve(TOwnership<IFunction> curve);
///
///     SetCurve(curve.Clone());    // Owned: deleted when it is replaced, or with the holder.
///     SetCurve(identity);         // Borrowed: must outlive the holder.
///     SetCurve({pointer, owned}); // Decided at run time.
///
/// TOwnership<T[]> holds an array in the same way.
template <class T>
class TOwnership : public IVoid
{
public:
    using Element = std::remove_extent_t<T>;

    TOwnership() = default;
    TOwnership(std::nullptr_t) {}
    TOwnership(Element* pointer, bool owned) : object(pointer), owner(owned ? pointer : nullptr) {}

    /// Takes the object over.
    template <OwnableAs<T> U>
    TOwnership(std::unique_ptr<U> owned) : object(owned.get()), owner(std::move(owned))
    {
    }

    /// Borrows the object. Temporaries are refused.
    template <BorrowableAs<T> U>
    TOwnership(U&& borrowed) : object(std::addressof(borrowed))
    {
    }

    /// Converts the holder of a derived or less constant type.
    template <OwnableAs<T> U>
    TOwnership(TOwnership<U>&& other) noexcept
        : object(std::exchange(other.object, nullptr)), owner(std::move(other.owner))
    {
    }

    TOwnership(TOwnership&& other) noexcept
        : object(std::exchange(other.object, nullptr)), owner(std::move(other.owner))
    {
    }

    TOwnership& operator=(TOwnership&& other) noexcept
    {
        const bool owned = other.IsOwned();
        Reset(other.Detach(), owned);
        return *this;
    }

    /// Holds another object, deleting an owned previous one.
    ///
    /// Given the object it already holds, only the ownership changes: nothing is deleted.
    void Reset(Element* pointer = nullptr, bool owned = false) noexcept
    {
        if (pointer == object)
        {
            static_cast<void>(owner.release());
        }
        object = pointer;
        owner.reset(owned ? pointer : nullptr);
    }

    /// Lets go of the object without deleting it. If it was owned, it is now the caller's.
    [[nodiscard]] Element* Detach() noexcept
    {
        static_cast<void>(owner.release());
        return std::exchange(object, nullptr);
    }

    Element* Get() const noexcept { return object; }
    bool IsOwned() const noexcept { return owner != nullptr; }

    Element& operator*() const noexcept { return *object; }
    Element* operator->() const noexcept { return object; }
    explicit operator bool() const noexcept { return object != nullptr; }

    void* GetVoidPointer() const final { return const_cast<std::remove_const_t<Element>*>(object); }

private:
    template <class>
    friend class TOwnership;

    Element* object = nullptr;
    std::unique_ptr<T> owner; // The same object while it is owned, else null.
};

} // namespace Nuvrel::Core
