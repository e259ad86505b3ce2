#pragma once

#include "foundation/system/windows/Win32.h"
#include "graphics/Geometry.h"
#include "graphics/RGBColor.h"
#include "graphics/raster/DIBView.h"
#include "graphics/surfaces/DrawSurface.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// Reads and writes single pixels. The point must lie inside the picture.
class IRGBPixelAccess
{
public:
    virtual ~IRGBPixelAccess() = default;

    virtual CRGBColor GetPixel(const C2DPoint& point) const = 0;

    /// Where there is an alpha channel, the pixel becomes opaque.
    virtual void SetPixel(const C2DPoint& point, const CRGBColor& color) = 0;
};

/// The pixels of a device context, which is borrowed.
class CPixelAccess : public IRGBPixelAccess
{
public:
    explicit CPixelAccess(HDC context) : context(context) {}

    CRGBColor GetPixel(const C2DPoint& point) const override;
    void SetPixel(const C2DPoint& point, const CRGBColor& color) override;

private:
    HDC context;
};

/// The pixels of a bitmap of any depth, reached through GDI and a surface on that bitmap.
class CSysBitmapPixelAccess final : public CPixelAccess
{
public:
    explicit CSysBitmapPixelAccess(std::unique_ptr<IDrawSurface> bitmapSurface);

private:
    std::unique_ptr<IDrawSurface> surface;
};

/// The pixels of a DIB section, reached in its memory.
template <class Format>
class TDIBPixelAccess final : public IRGBPixelAccess
{
public:
    explicit TDIBPixelAccess(HBITMAP bitmap) : pixels(bitmap) {}

    CRGBColor GetPixel(const C2DPoint& point) const override { return Format::Decode(pixels.At(point.x, point.y)); }

    void SetPixel(const C2DPoint& point, const CRGBColor& color) override
    {
        pixels.At(point.x, point.y) = Format::Encode(color);
    }

private:
    TDIBView<Format> pixels;
};

} // namespace Nuvrel::Graphics
