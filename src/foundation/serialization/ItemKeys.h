#pragma once

#include <string>
#include <string_view>

namespace Nuvrel::Serialization
{
/// The most items that a stored sequence may claim. A count comes from outside and sizes an allocation or a loop.
inline constexpr int MaxStoredCount = 1 << 22;

constexpr bool IsValidStoredCount(int count)
{
    return count >= 0 && count <= MaxStoredCount;
}

/// The key of a sequence's length: "item" gives "itemCount".
inline std::string CountKey(std::string_view prefix)
{
    return std::string(prefix).append("Count");
}

/// The key of one item of a sequence: "item" and 10 give "item10".
inline std::string ItemKey(std::string_view prefix, int index)
{
    return std::string(prefix).append(std::to_string(index));
}
} // namespace Nuvrel::Serialization
