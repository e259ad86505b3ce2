#pragma once

#include "foundation/containers/NamedAttributes.h"

#include <initializer_list>
#include <utility>

namespace Nuvrel::Testing
{
/// The attributes of an element: `MakeAttributes({{"id", "gain"}, {"max", "10"}})`.
inline Containers::CNamedAttributes MakeAttributes(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    Containers::CNamedAttributes attributes;
    for (const auto& [name, value] : pairs)
        attributes.SetAttribute(name, value);
    return attributes;
}
} // namespace Nuvrel::Testing
