#pragma once

#include "foundation/ownership/Ownership.h"

#include <memory>
#include <utility>

namespace Nuvrel::Core
{
/// A `TOwnership` that can be copied: the copy owns a `Clone` of the held object, whether that is owned or borrowed.
template <class T>
class TOwnershipWithClone : public TOwnership<T>
{
public:
    using TOwnership<T>::TOwnership;

    TOwnershipWithClone() = default;
    TOwnershipWithClone(TOwnership<T>&& other) noexcept : TOwnership<T>(std::move(other)) {}

    TOwnershipWithClone(const TOwnershipWithClone& other) : TOwnership<T>(other ? other->Clone() : nullptr) {}
    TOwnershipWithClone(TOwnershipWithClone&&) noexcept = default;

    TOwnershipWithClone& operator=(TOwnershipWithClone other) noexcept
    {
        TOwnership<T>::operator=(std::move(other));
        return *this;
    }
};

/// An object that is free to change: the holder's own, which leaves the holder empty, or a clone of a borrowed one.
template <class T>
std::unique_ptr<T> TakeOrClone(TOwnership<const T>& holder)
{
    if (holder.IsOwned())
        return std::unique_ptr<T>(const_cast<T*>(holder.Detach())); // Constant only for the sake of borrowed objects.
    return holder ? holder->Clone() : nullptr;
}
} // namespace Nuvrel::Core
