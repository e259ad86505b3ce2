#pragma once

#include "graphics/gdi/GdiObject.h"

#include <string_view>

namespace Nuvrel::Graphics
{

/// Decodes the bytes of a PNG into a 32-bit DIB section whose colours are not yet premultiplied.
/// Null, with nothing leaked, if the file is damaged or the picture larger than IsPictureSizeAllowed lets through.
TGdiObject<HBITMAP> ReadPNG(std::string_view file);

} // namespace Nuvrel::Graphics
