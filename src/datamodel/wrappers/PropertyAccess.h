#pragma once

#include "datamodel/descriptors/ObjectKind.h"
#include "foundation/numeric/Saturate.h"

#include <functional>
#include <type_traits>

/// \file
/// Turns the accessors of an owner into functions over the value of a parameter or a string.
///
/// An accessor is a pointer to a member of the owner or of any of its bases, or a callable that takes the owner first.

namespace Nuvrel::DataModel::PropertyAccess
{
/// The type of the property that a getter reads.
template <class Owner, class Getter>
using TProperty = std::remove_cvref_t<std::invoke_result_t<const Getter&, Owner&>>;

/// Whether an accessor is a null pointer.
template <class Accessor>
bool IsMissing(const Accessor& accessor)
{
    if constexpr (std::is_member_pointer_v<Accessor> || std::is_pointer_v<Accessor>)
    {
        return accessor == nullptr;
    }
    else
    {
        return false;
    }
}

/// What a property of the given type makes of a written value. No range is applied.
///
/// A `bool` is true for anything but zero, NaN included. An integer or an enumeration drops the fraction and stops at
/// the limits of `int`; NaN gives 0. A `float` is rounded.
template <class Property, class T>
Property Convert(T value)
{
    if constexpr (std::is_same_v<Property, bool>)
    {
        return value != 0;
    }
    else if constexpr (std::is_integral_v<Property> || std::is_enum_v<Property>)
    {
        return static_cast<Property>(Core::SaturateToInt(value));
    }
    else
    {
        return static_cast<Property>(value);
    }
}

/// Reads the property as a T at each call. Empty if the getter is missing.
template <class T, class Owner, class Getter>
std::function<T()> BindGetter(Owner& owner, Getter getter)
{
    static_assert(std::is_scalar_v<TProperty<Owner, Getter>>, "A text must be read as a pointer that the owner keeps");
    if (IsMissing(getter))
    {
        return nullptr;
    }
    return [&owner, getter] { return static_cast<T>(std::invoke(getter, owner)); };
}

/// Writes a T to a property of the given type. The setter of an enumeration may also take an `int`, and its result is
/// ignored. Empty if the setter is missing.
template <class T, class Property, class Owner, class Setter>
std::function<void(T)> BindSetter(Owner& owner, Setter setter)
{
    using Argument = std::conditional_t<std::is_invocable_v<const Setter&, Owner&, Property>, Property, int>;
    if (IsMissing(setter))
    {
        return nullptr;
    }
    return [&owner, setter](T value) { static_cast<void>(std::invoke(setter, owner, Convert<Argument>(value))); };
}

/// Reads one field of the structure that the getter gives. Empty if either is missing.
template <class Owner, class Getter, class Field>
std::function<double()> BindFieldGetter(Owner& owner, Getter getter, Field field)
{
    if (IsMissing(getter) || IsMissing(field))
    {
        return nullptr;
    }
    return BindGetter<double>(owner, [=](Owner& self) { return std::invoke(field, std::invoke(getter, self)); });
}

/// Reads the structure, changes one field, and writes the whole back. Empty if any of the three is missing.
template <class Owner, class Getter, class Setter, class Field, class Structure>
std::function<void(double)> BindFieldSetter(Owner& owner, Getter getter, Setter setter, Field Structure::*field)
{
    if (IsMissing(getter) || IsMissing(setter) || IsMissing(field))
    {
        return nullptr;
    }
    return BindSetter<double, Field>(owner, [=](Owner& self, Field value) {
        Structure whole = std::invoke(getter, self);
        whole.*field = value;
        static_cast<void>(std::invoke(setter, self, whole));
    });
}
} // namespace Nuvrel::DataModel::PropertyAccess
