#pragma once

#include "graphics/gdi/Conversions.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/raster/DIBView.h"
#include "graphics/raster/Rasteriser.h"
#include "graphics/surfaces/BitmapSurface.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Nuvrel::Graphics
{

/// A surface that draws lines and points straight into the memory of a DIB section, and leaves the rest to GDI.
///
/// It asks GDI for the colour, the origin and the clip once for each call, never for a pixel: prefer one polyline to
/// many lines. Lines keep to the bounding box of the clip. Those with whole coordinates follow the pen's dashes, as
/// the rasteriser counts them; anti-aliased ones are solid. Copies of pictures from DIB sections of the same format
/// are made in memory too, byte for byte as GDI makes them, wherever the clip is a plain rectangle.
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

    using CBitmapSurface::DrawBitmap;
    using CBitmapSurface::DrawImage;

    void DrawImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                   const C2DSize& size) override
    {
        if (!CopyInMemory(image.GetHandle(), source, destination, size))
        {
            CBitmapSurface::DrawImage(image, source, destination, size);
        }
    }

    void DrawBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                    const C2DSize& size) override
    {
        if (!CopyInMemory(bitmap.GetHandle(), source, destination, size))
        {
            CBitmapSurface::DrawBitmap(bitmap, source, destination, size);
        }
    }

    HDC DetachHDC() override
    {
        pixels = TDIBView<Format>();
        return CBitmapSurface::DetachHDC();
    }

    /// What the surface draws lines into: the memory of its bitmap, in one colour. Its writes are the inner steps of
    /// every line, and always inlined. Public so that a rasteriser on the same memory can be driven with each encoding
    /// of the vector instructions, as the surface drives it with the processor's choice.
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

        [[gnu::always_inline]] void SetAt(Place place) const { *reinterpret_cast<Pixel*>(place) = color; }
        /// The colour is copied first: the pixels are bytes, and writing them would otherwise make the compiler read
        /// the colour again for each one.
        [[gnu::always_inline]] void SetRowAt(Place place, int count) const
        {
            const Pixel value = color;
            FillPixels(reinterpret_cast<Pixel*>(place), count, value);
        }

        [[gnu::always_inline]] void BlendAt(Place place, int weight) const
        {
            auto& pixel = *reinterpret_cast<Pixel*>(place);
            pixel = Format::Blend(pixel, color, weight);
        }

        void BlendSplitAt(Place left, int share) const
            requires requires(Pixel* pixel) { Format::BlendSplit(pixel, color, share); }
        {
            Format::BlendSplit(reinterpret_cast<Pixel*>(left), color, share);
        }

#if defined(__SSE2__)
        /// Four splits at once, on a row and the three below it.
        class CSplitsOnRows
        {
        public:
            explicit CSplitsOnRows(const CMemoryTarget& target)
                : splits(target.color), rowStep(target.pixels.GetRowStep()), rowOffsets([&] {
                      const auto rowStep = static_cast<std::int32_t>(target.pixels.GetRowStep());
                      return _mm_set_epi32(3 * rowStep, 2 * rowStep, rowStep, 0);
                  }())
            {
            }

            /// From the place of a row's first pixel, at the column and with the share in each 32-bit lane.
            [[gnu::always_inline]] void BlendAt(Place row, __m128i columns, __m128i shares) const
            {
                // Offsets from the first row. A DIB section is smaller than 2 GB, so that they fit in 32 bits.
                static_assert(sizeof(Pixel) == 4);
                constexpr int pixelShift = 2;
                const __m128i offsets = _mm_add_epi32(_mm_slli_epi32(columns, pixelShift), rowOffsets);
                const std::int64_t firstTwo = _mm_cvtsi128_si64(offsets);
                const std::int64_t lastTwo = _mm_cvtsi128_si64(_mm_unpackhi_epi64(offsets, offsets));
                const auto pair = [row](std::int64_t offset) { return reinterpret_cast<Pixel*>(row + offset); };
                constexpr int halfBits = 32;
                splits.Blend({pair(static_cast<std::int32_t>(firstTwo)), pair(firstTwo >> halfBits),
                              pair(static_cast<std::int32_t>(lastTwo)), pair(lastTwo >> halfBits)},
                             shares);
            }

            /// From the place of a pair on the first row, and the three below it, with the share in each 32-bit lane.
            [[gnu::always_inline]] void BlendBelow(Place pair, __m128i shares) const
            {
                const auto below = [&](int rows) { return reinterpret_cast<Pixel*>(pair + rows * rowStep); };
                splits.Blend({below(0), below(1), below(2), below(3)}, shares);
            }

        private:
            typename Format::CSplits splits;
            std::ptrdiff_t rowStep;
            __m128i rowOffsets;
        };

        CSplitsOnRows GetSplitsOnRows() const
            requires requires { typename Format::CSplits; }
        {
            return CSplitsOnRows(*this);
        }
#endif
    };

private:
    /// Copies from another DIB section of this format, which then costs GDI only the clip and the origin. False, with
    /// nothing drawn, where GDI must copy: from any other bitmap, from a part that overhangs the source, or where
    /// LocateInMemory refuses.
    bool CopyInMemory(HBITMAP bitmap, const C2DPoint& source, const C2DPoint& destination, const C2DSize& size)
    {
        if (bitmap == GetBitmap()->GetHandle() || !HoldsPlainPixels(bitmap))
        {
            return false;
        }
        const std::optional<C2DRectangle> drawn = LocateInMemory({destination, size});
        if (!drawn)
        {
            return false;
        }
        const TDIBView<Format> from(bitmap);
        const C2DRectangle part(source, size);
        if (from.IsEmpty() || C2DRectangle::Intersection(part, {C2DPoint(), from.GetSize()}) != part)
        {
            return false;
        }
        if (!drawn->IsEmpty())
        {
            const C2DVector origin = GetDeviceOrigin(GetHDC());
            const C2DRectangle copied(source.x + drawn->x - destination.x - origin.x,
                                      source.y + drawn->y - destination.y - origin.y, drawn->width, drawn->height);
            CopyPixels(pixels, drawn->GetOrigin(), from, copied);
        }
        return true;
    }

    /// The pixels of this bitmap that an area of the surface covers within the clip, which may be none, with GDI's
    /// pending work done. Nothing where GDI must draw the area: into a clip that is not one rectangle of plain pixel
    /// coordinates, or into a bitmap whose bytes are not plain.
    std::optional<C2DRectangle> LocateInMemory(const C2DRectangle& area)
    {
        const HDC context = GetHDC();
        if (pixels.IsEmpty() || area.IsEmpty() || !HoldsOwnPlainPixels() || GetMapMode(context) != MM_TEXT ||
            GetGraphicsMode(context) != GM_COMPATIBLE || GetLayout(context) != 0)
        {
            return std::nullopt;
        }
        GdiFlush();
        RECT box{};
        const int clip = ::GetClipBox(context, &box);
        if (clip == NULLREGION)
        {
            return C2DRectangle();
        }
        if (clip != SIMPLEREGION)
        {
            return std::nullopt;
        }
        const C2DVector origin = GetDeviceOrigin(context);
        C2DRectangle target = area;
        target.Offset(origin);
        C2DRectangle allowed = FromNativeRect(box);
        allowed.Offset(origin);
        return C2DRectangle::Intersection(C2DRectangle::Intersection(target, allowed), {C2DPoint(), pixels.GetSize()});
    }

    /// Whether a bitmap is a DIB section of this depth whose bytes are its colours, with neither a palette nor masks of
    /// its own, so that two of them hold a colour alike. Its rows must run bottom-up, as those of every DIB section
    /// that this system makes do: Wine does not tell the other kind apart.
    static bool HoldsPlainPixels(HBITMAP bitmap)
    {
        DIBSECTION section{};
        return Format::bitDepth > 8 && GetObjectA(bitmap, sizeof section, &section) == sizeof section &&
               section.dsBm.bmBitsPixel == Format::bitDepth && section.dsBmih.biCompression == BI_RGB &&
               section.dsBmih.biHeight > 0;
    }

    /// The format of a DIB section never changes, so the surface asks once.
    bool HoldsOwnPlainPixels()
    {
        if (!ownPixelsPlain)
        {
            ownPixelsPlain = HoldsPlainPixels(GetBitmap()->GetHandle());
        }
        return *ownPixelsPlain;
    }

    TRasteriser<CMemoryTarget> CreateRasteriser()
    {
        GdiFlush();
        const CMemoryTarget target{pixels, Format::Encode(GetPen().GetColor())};
        return {target, GetDeviceClipBox(GetHDC(), pixels.GetSize()), GetDeviceOrigin(GetHDC()),
                CDashPattern(GetPen().GetStyle())};
    }

    TDIBView<Format> pixels;
    std::optional<bool> ownPixelsPlain;
};

/// The surface of the format that nearly every picture has is compiled in a unit of its own, which leaves the compiler
/// room to inline the steps of its lines.
extern template class TDIBSurface<CDIB32BGRIterator>;

} // namespace Nuvrel::Graphics
