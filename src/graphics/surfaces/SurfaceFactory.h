#pragma once

#include "graphics/surfaces/DrawSurface.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// The best surface for a device context: a software one if a DIB section is selected into it. Null for null.
///
/// An owned context is released or deleted with the surface. Borrow those that come from BeginPaint or in a message.
std::unique_ptr<IAdaptedDrawSurface> CreateDrawSurfaceFromDC(HDC context,
                                                             EHandleOwnership ownership = EHandleOwnership::Owned);

/// The software surface alone. Without a DIB section the result is null, and the context stays the caller's.
std::unique_ptr<IAdaptedDrawSurface> CreateDIBDrawSurface(HDC context,
                                                          EHandleOwnership ownership = EHandleOwnership::Owned);

/// A software surface on a DIB section, which must outlive it; null for any other bitmap.
std::unique_ptr<IAdaptedDrawSurface> CreateBitmapDrawSurface(const IBitmap& bitmap,
                                                             const IDrawSurface* compatible = nullptr);

} // namespace Nuvrel::Graphics
