#pragma once

#include <memory>
#include <type_traits>

namespace Nuvrel::Containers
{
/// The object that a container's element stands for: the element itself, or what a pointer or a holder points to.
template <typename T, typename Element>
[[nodiscard]] T* ObjectOf(Element& element)
{
    if constexpr (std::is_convertible_v<Element*, T*>)
        return std::addressof(element);
    else
        return std::to_address(element);
}

/// A container's element as a value of type `T`: a string gives its C string, a pointer or a holder its object.
template <typename T, typename Element>
[[nodiscard]] T ValueOf(const Element& element)
{
    if constexpr (std::is_convertible_v<const Element&, T>)
        return element;
    else if constexpr (requires { element.GetCString(); })
        return element.GetCString();
    else if constexpr (requires { element.c_str(); })
        return element.c_str();
    else if constexpr (std::is_pointer_v<T>)
        return std::to_address(element);
    else
        return *element;
}

/// Selects what a standard container stores: the mapped part of a map's entry, and the whole of any other element.
struct SelectStored
{
    template <typename Element>
    auto& operator()(Element& element) const
    {
        if constexpr (requires { element.second; })
            return element.second;
        else
            return element;
    }
};

/// Selects the key of a map's entry.
struct SelectKey
{
    template <typename Entry>
    const auto& operator()(const Entry& entry) const
    {
        return entry.first;
    }
};
} // namespace Nuvrel::Containers
