#pragma once

#include "graphics/Geometry.h"
#include "graphics/gdi/GdiObject.h"

namespace Nuvrel::Graphics
{

/// The depth of the bitmaps that have an alpha channel. Their colours are always premultiplied by it.
inline constexpr int alphaBitDepth = 32;

/// 0 by 0 for a null or invalid handle.
C2DSize GetBitmapSize(HBITMAP bitmap);

/// Bits per pixel; 0 for a null or invalid handle.
int GetBitmapBitDepth(HBITMAP bitmap);

/// The pixel memory of a DIB section, with all of this thread's pending GDI drawing in it; null for anything else.
void* GetDIBBitsPointer(HBITMAP bitmap);

/// The bytes from one row of a DIB section to the next: rows are aligned to four bytes.
constexpr std::size_t GetDIBRowLength(int width, int bitDepth)
{
    return (static_cast<std::size_t>(width) * bitDepth + 31) / 32 * 4;
}

/// A cleared bottom-up DIB section. Depth 1 is black and white, depth 8 is grey. Null if a side is below 1.
TGdiObject<HBITMAP> CreateDIBSectionOfSize(const C2DSize& size, int bitDepth);

/// The bitmap selected into the context if it is a DIB section, else null.
HBITMAP GetSelectedDIB(HDC context);

/// The bitmap selected into the context if it is device-dependent, else null.
HBITMAP GetSelectedDDB(HDC context);

} // namespace Nuvrel::Graphics
