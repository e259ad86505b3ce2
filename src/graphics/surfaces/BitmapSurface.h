#pragma once

#include "graphics/images/Bitmap.h"
#include "graphics/surfaces/GdiSurface.h"

namespace Nuvrel::Graphics
{

/// A GDI surface that knows the DIB section it draws into. It keeps the alpha of a 32-bit one right under text and
/// stretched pictures.
class CBitmapSurface : public CDrawSurface
{
public:
    /// The DIB section that is selected into the context must outlive the surface.
    explicit CBitmapSurface(DeviceContext context);
    ~CBitmapSurface() override;

    HDC DetachHDC() override;

    IBitmap* GetBitmap() override { return &bitmap; }
    const IBitmap* GetBitmap() const override { return &bitmap; }

private:
    CBitmapAdapter bitmap;
};

} // namespace Nuvrel::Graphics
