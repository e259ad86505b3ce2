#pragma once

#include "foundation/geometry/RGBColor.h"

#include <cstdint>

namespace Nuvrel::Graphics
{

/// The highest level of a colour channel, an alpha, a coverage or an opacity.
inline constexpr int maxLevel = 255;

/// The grey of the same brightness, with green counting twice.
constexpr std::uint8_t GetGreyLevel(const CRGBColor& color)
{
    return static_cast<std::uint8_t>((color.red + 2 * color.green + color.blue) / 4);
}

/// The grey level as a number from 0 to 1.
constexpr float GetColorBrightness(const CRGBColor& color)
{
    return GetGreyLevel(color) * (1.0f / maxLevel);
}

} // namespace Nuvrel::Graphics
