#pragma once

#include <cstdint>

namespace Nuvrel::Graphics
{

/// The most pixels that a picture file may declare, its width times its height.
///
/// A decoder asks for as much memory as the file's header declares, before it reads a pixel, and a small file can
/// declare a great deal: a BMP of a few dozen bytes of run-length codes can declare 30000 by 30000, and a PNG of 32 KB
/// of compressed zeros holds a full 16384 by 16384, which takes a gigabyte and seconds to decode. A skin's pictures are
/// far smaller: the largest of the factory skin is a film strip of 44 by 2684, and a picture larger than the screen is
/// never seen whole. The limit holds twice a 4K screen (3840 by 2160), and film strips of 256 frames of 256 by 256 or
/// of 128 frames of 360 by 360. At 32 bits it is 64 MB, loaded in under a fifth of a second. A file that declares more
/// is refused as a damaged one is: its loader gives a null picture, which draws nothing, and the rest of the skin stays
/// whole.
inline constexpr std::int64_t maxPicturePixels = std::int64_t{1} << 24;

/// Whether a picture of that size may be decoded: both sides positive and no more than maxPicturePixels in all.
constexpr bool IsPictureSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= maxPicturePixels / height;
}

} // namespace Nuvrel::Graphics
