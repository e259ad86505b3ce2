#pragma once

#include <cstdint>

namespace Nuvrel::Graphics
{
/// An opaque colour; black by default.
struct CRGBColor
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const CRGBColor&) const = default;
};
} // namespace Nuvrel::Graphics
