#pragma once

#include "graphics/gdi/GdiObject.h"

#include <cstdio>

namespace Nuvrel::Graphics
{

/// Decodes a PNG of any kind into a 32-bit DIB section whose colours are not yet premultiplied.
/// Null, with nothing leaked, if the file is damaged.
TGdiObject<HBITMAP> ReadPNG(std::FILE& file);

} // namespace Nuvrel::Graphics
