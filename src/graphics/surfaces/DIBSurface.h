#pragma once

#include "graphics/raster/DIBView.h"
#include "graphics/raster/Rasteriser.h"
#include "graphics/surfaces/BitmapSurface.h"

namespace Nuvrel::Graphics
{

/// A surface that draws lines and points straight into the memory of a DIB section, and leaves the rest to GDI.
///
/// It asks GDI for the colour, the origin and the clip once for each call, never for a pixel: prefer one polyline to
/// many lines. Lines keep to the bounding box of the clip, and are always solid.
template <class Format>
class TDIBSurface final : public CBitmapSurface
{
public:
    explicit TDIBSurface(DeviceContext context) : CBitmapSurface(std::move(context)), pixels(GetBitmap()->GetHandle())
    {
    }

    void DrawPolyline(std::span<const C2DFloatPoint> points) override { CreateRasteriser().DrawPolyline(points); }
    void DrawPolyline(std::span<const C2DPoint> points) override { CreateRasteriser().DrawPolyline(points); }
    void DrawPoints(std::span<const C2DFloatPoint> points) override { CreateRasteriser().DrawPoints(points); }
    void DrawPoints(std::span<const C2DPoint> points) override { CreateRasteriser().DrawPoints(points); }

    HDC DetachHDC() override
    {
        pixels = TDIBView<Format>();
        return CBitmapSurface::DetachHDC();
    }

private:
    struct CMemoryTarget
    {
        TDIBView<Format> pixels;
        typename Format::Pixel color;

        void Set(int x, int y) const { pixels.At(x, y) = color; }

        void Blend(int x, int y, int weight) const
        {
            auto& pixel = pixels.At(x, y);
            pixel = Format::Blend(pixel, color, weight);
        }
    };

    TRasteriser<CMemoryTarget> CreateRasteriser()
    {
        GdiFlush();
        const CMemoryTarget target{pixels, Format::Encode(GetPen().GetColor())};
        return {target, GetDeviceClipBox(GetHDC(), pixels.GetSize()), GetDeviceOrigin(GetHDC())};
    }

    TDIBView<Format> pixels;
};

} // namespace Nuvrel::Graphics
