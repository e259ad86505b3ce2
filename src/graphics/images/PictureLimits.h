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

/// The longest picture file that is read; a longer one is refused unread, as a damaged one is.
///
/// A file is read whole before it is decoded, and a file can be of any length, endless even: a device reached by a
/// path. No picture within maxPicturePixels needs more than this. No format that is read stores more than 8 bytes a
/// pixel (a PNG of 16-bit red, green, blue and alpha, left uncompressed), and an eighth more covers the framing of
/// rows, blocks and chunks and whatever text a file carries: 144 MB, read in a fraction of a second.
inline constexpr std::int64_t maxPictureFileBytes = 9 * maxPicturePixels;

/// The most pixels that the pictures decoded for one load of a skin may hold together.
///
/// Each picture may be as large as maxPicturePixels, but a skin may have as many pictures as it likes, each a small
/// file: sixteen PNGs of 2 KB at that limit take two seconds and a gigabyte. The pictures of the factory skin hold 145
/// 000 pixels together, and a 4K screen 8.3 million; this is 460 times the first and eight times the second, 256 MB at
/// 32 bits, which four pictures at the per-picture limit fill in under a second. Pictures that are already cached are
/// not decoded again and cost nothing. Once a load has decoded this much, every further picture that it would decode is
/// refused as a damaged one is, and the load says so.
inline constexpr std::int64_t maxLoadPicturePixels = 4 * maxPicturePixels;

/// Whether a picture of that size may be decoded: both sides positive and no more than maxPicturePixels in all.
constexpr bool IsPictureSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= maxPicturePixels / height;
}

} // namespace Nuvrel::Graphics
