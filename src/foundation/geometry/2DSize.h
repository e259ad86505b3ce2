#pragma once

namespace Nuvrel::Core
{
/// An extent in whole pixels.
struct C2DSize
{
    int width = 0;
    int height = 0;

    constexpr C2DSize() = default;
    constexpr C2DSize(int horizontal, int vertical) : width(horizontal), height(vertical) {}

    [[nodiscard]] constexpr int GetWidth() const { return width; }
    [[nodiscard]] constexpr int GetHeight() const { return height; }

    /// True when the extent covers no pixel.
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool operator==(const C2DSize&) const = default;
    [[nodiscard]] constexpr bool Equals(const C2DSize& other) const { return *this == other; }
    [[nodiscard]] constexpr bool NotEquals(const C2DSize& other) const { return *this != other; }
};
} // namespace Nuvrel::Core
