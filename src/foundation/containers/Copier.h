#pragma once

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace Nuvrel::Core
{
/// Copies the elements of a vector as bytes. The arrays must not overlap.
template <typename T>
struct TMemoryCopier
{
    static_assert(std::is_trivially_copyable_v<T>);

    static void Copy(const T* source, T* destination, int count)
    {
        if (count > 0)
            std::memcpy(destination, source, sizeof(T) * static_cast<std::size_t>(count));
    }
};

/// Copies the elements of a vector by assignment, first to last.
template <typename T>
struct TEqualOperatorCopier
{
    static void Copy(const T* source, T* destination, int count) { std::copy_n(source, count, destination); }
};
} // namespace Nuvrel::Core
