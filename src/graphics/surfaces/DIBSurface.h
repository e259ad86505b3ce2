#pragma once

#include "graphics/raster/DIBView.h"
#include "graphics/raster/Rasteriser.h"
#include "graphics/surfaces/BitmapSurface.h"

namespace Nuvrel::Graphics
{

/// A surface that draws lines and points straight into the memory of a DIB section, and leaves the rest to GDI.
///
/// It asks GDI for the colour, the origin and the clip once for each call, never for a pixel: prefer one polyline to
/// many lines. Lines keep to the bounding box of the clip. Those with whole coordinates follow the pen's dashes, as
/// the rasteriser counts them; anti-aliased ones are solid.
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
    void DrawLines(std::span<const C2DFloatPoint> ends) override { CreateRasteriser().DrawLines(ends); }
    void DrawLines(std::span<const C2DPoint> ends) override { CreateRasteriser().DrawLines(ends); }

    HDC DetachHDC() override
    {
        pixels = TDIBView<Format>();
        return CBitmapSurface::DetachHDC();
    }

private:
    struct CMemoryTarget
    {
        using Pixel = typename Format::Pixel;
        using Place = std::byte*;

        TDIBView<Format> pixels;
        Pixel color;

        void Set(int x, int y) const { pixels.At(x, y) = color; }
        void Blend(int x, int y, int weight) const { BlendAt(Locate(x, y), weight); }

        Place Locate(int x, int y) const { return reinterpret_cast<Place>(&pixels.At(x, y)); }
        Place Move(Place place, int x, int y) const
        {
            return place + x * static_cast<std::ptrdiff_t>(sizeof(Pixel)) + y * pixels.GetRowStep();
        }

        void SetAt(Place place) const { *reinterpret_cast<Pixel*>(place) = color; }

        void BlendAt(Place place, int weight) const
        {
            auto& pixel = *reinterpret_cast<Pixel*>(place);
            pixel = Format::Blend(pixel, color, weight);
        }

        void BlendSplitAt(Place left, int share) const
            requires requires(Pixel* pixel) { Format::BlendSplit(pixel, color, share); }
        {
            Format::BlendSplit(reinterpret_cast<Pixel*>(left), color, share);
        }
    };

    TRasteriser<CMemoryTarget> CreateRasteriser()
    {
        GdiFlush();
        const CMemoryTarget target{pixels, Format::Encode(GetPen().GetColor())};
        return {target, GetDeviceClipBox(GetHDC(), pixels.GetSize()), GetDeviceOrigin(GetHDC()),
                CDashPattern(GetPen().GetStyle())};
    }

    TDIBView<Format> pixels;
};

} // namespace Nuvrel::Graphics
