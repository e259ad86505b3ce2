#pragma once

#include "graphics/images/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace Nuvrel::Graphics
{

void PrintTo(const CRGBColor& color, std::ostream* stream);

} // namespace Nuvrel::Graphics

namespace Nuvrel::Testing
{

/// A pixel as 0xAARRGGBB, or as 0xRRGGBB where the alpha is left out.
using ARGB = std::uint32_t;

/// The colour of a pixel: ToColor(0xFF8000) is orange.
Graphics::CRGBColor ToColor(ARGB pixel);

/// Pixels as a plain value, to make test images from and to compare drawings with.
class CPicture
{
public:
    using Painter = std::function<ARGB(int x, int y)>;

    explicit CPicture(const Core::C2DSize& size = {}, ARGB fill = 0);
    CPicture(const Core::C2DSize& size, const Painter& painter);

    /// Row by row from the top: CPicture::FromRows({{0xFF0000FF, 0}, {0, 0xFF0000FF}}).
    static CPicture FromRows(const std::vector<std::vector<ARGB>>& rows);

    /// What a bitmap holds now. A 32-bit DIB section is read as it is; any other bitmap comes out opaque.
    static CPicture Of(HBITMAP bitmap);
    static CPicture Of(const Graphics::IBitmap& bitmap) { return Of(bitmap.GetHandle()); }
    static CPicture Of(const Graphics::IImage& image) { return Of(image.GetHandle()); }

    /// What an area of a context, or the client area of a visible window, shows now. It comes out opaque.
    static CPicture Of(HDC context, const Core::C2DRectangle& area);
    static CPicture Of(HWND window);

    Core::C2DSize GetSize() const { return size; }

    /// Both throw for a point outside. GDI's fills and lines zero the alpha, so compare those with ColorAt.
    ARGB At(int x, int y) const;
    ARGB ColorAt(int x, int y) const;

    /// The number of pixels of a colour, whatever their alpha.
    int CountColor(ARGB color) const;

    /// The bounding box of the pixels of a colour, or of all other colours; all zero if there are none.
    Core::C2DRectangle FindColor(ARGB color) const;
    Core::C2DRectangle FindOtherThan(ARGB color) const;
    /// The bounding box of the pixels whose colour, alpha left out, matches.
    Core::C2DRectangle Find(const std::function<bool(ARGB color)>& matches) const;

    CPicture Crop(const Core::C2DRectangle& area) const;
    CPicture WithoutAlpha() const;

    /// A 32-bit bitmap or image of exactly these pixels, which it takes as premultiplied.
    std::unique_ptr<Graphics::ISharedBitmap> CreateBitmap() const;
    std::unique_ptr<Graphics::ISharedImage> CreateImage() const;

    bool operator==(const CPicture&) const = default;

private:
    Core::C2DSize size;
    std::vector<ARGB> pixels;
};

/// Shows the pixels of a small picture in a failed expectation.
void PrintTo(const CPicture& picture, std::ostream* stream);

} // namespace Nuvrel::Testing
