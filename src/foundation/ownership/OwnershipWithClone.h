#pragma once

#include "foundation/ownership/Ownership.h"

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
} // namespace Nuvrel::Core
