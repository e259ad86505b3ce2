#pragma once

#include "graphics/gdi/GdiObject.h"

#include <string_view>

namespace Nuvrel::Graphics
{

/// Decodes the bytes of a BMP into a bottom-up DIB section of the file's own depth, with its palette.
///
/// Everything that the pixels need, headers, masks, palette and pixels, must lie inside the bytes given, and only
/// those bytes are read: not every system's loader checks that, and some read past the end. Files of 1, 4, 8, 16, 24
/// and 32 bits, stored from the top or the bottom, with masks or run-length encoded, are read. Null for anything else,
/// and for a picture larger than IsPictureSizeAllowed lets through.
TGdiObject<HBITMAP> ReadBMP(std::string_view file);

} // namespace Nuvrel::Graphics
