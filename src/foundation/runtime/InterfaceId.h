#pragma once

#include <type_traits>
#include <typeinfo>

namespace Nuvrel::Runtime
{
/// The published identifier of an interface, for the few that have one. Specialise it in the interface's own header,
/// at global scope or in `Nuvrel`:
///
///     template <>
///     inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::Math::IFunction> = "{EC7456EE-...}";
///
/// Unlike a static member it is not inherited, so a derived interface is never mistaken for its base.
template <class Interface>
inline constexpr const char* FixedInterfaceId = nullptr;

/// The text by which factories and dynamic objects know an interface; distinct for every type.
/// Without a `FixedInterfaceId` it is the compiler's name for the type, and must not be stored.
template <class Interface>
const char* GetInterfaceId()
{
    const char* const fixedId = FixedInterfaceId<std::remove_cv_t<Interface>>;
    return fixedId ? fixedId : typeid(Interface).name();
}
} // namespace Nuvrel::Runtime
