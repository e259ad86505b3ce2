#pragma once

#include "support/graphics/Picture.h"

namespace Nuvrel::Testing
{

inline constexpr ARGB black = 0xFF000000;
inline constexpr ARGB white = 0xFFFFFFFF;
inline constexpr ARGB red = 0xFFFF0000;
inline constexpr ARGB green = 0xFF00FF00;
inline constexpr ARGB blue = 0xFF0000FF;

/// An opaque picture in which each pixel holds its own coordinates, so that a copy tells where it came from.
inline CPicture CreateMap(const Core::C2DSize& size)
{
    return CPicture(size, [](int x, int y) { return black | static_cast<ARGB>(x << 12 | y); });
}

} // namespace Nuvrel::Testing
