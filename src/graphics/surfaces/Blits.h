#pragma once

#include "graphics/Geometry.h"
#include "graphics/gdi/GdiObject.h"

// The ways in which a bitmap reaches a device context. Each does nothing if either handle is null.

namespace Nuvrel::Graphics
{

void BlitCopy(HDC target, HBITMAP bitmap, const C2DPoint& source, const C2DRectangle& destination);

/// The opacity is limited to 0..255. A 32-bit bitmap is blended by its alpha channel as well.
void BlitBlend(HDC target, HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination, int opacity);

/// Scales the colours, for a target without an alpha channel.
void BlitStretch(HDC target, HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination);

/// Scales colours and alpha into the 32-bit DIB section `targetBitmap`, which is selected into `target`.
/// A bitmap of another depth counts as opaque.
void BlitStretchWithAlpha(HDC target, HBITMAP targetBitmap, HBITMAP bitmap, const C2DRectangle& source,
                          const C2DRectangle& destination);

/// A 32-bit copy of a bitmap of any depth, with every pixel opaque; null if it cannot be made.
TGdiObject<HBITMAP> CreateOpaqueCopy(HBITMAP bitmap);

} // namespace Nuvrel::Graphics
