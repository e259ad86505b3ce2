#pragma once

#include "foundation/text/CharString.h"

#include <functional>
#include <unordered_map>

namespace Nuvrel::Containers
{
/// A hash map from case-sensitive names, which it copies. Looking up a C string or a view allocates nothing.
template <class Value>
using TNameMap = std::unordered_map<Core::CCharString, Value, Core::CTextHash, std::equal_to<>>;
} // namespace Nuvrel::Containers
