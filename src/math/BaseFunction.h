#pragma once

#include <memory>
#include <utility>

namespace Nuvrel::Math
{
/// Implements `Clone` and `GetClassId` for the function class `Derived`, from its copy constructor and its
/// `static constexpr const char* ClassId`.
///
/// `Base` is one of the three function interfaces, or a class that derives from one; its constructors are inherited.
template <class Derived, class Base>
class TBaseFunction : public Base
{
    using InterfacePointer = decltype(std::declval<const Base&>().Clone());

public:
    using Base::Base;

    InterfacePointer Clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
    const char* GetClassId() const override { return Derived::ClassId; }
};
} // namespace Nuvrel::Math
