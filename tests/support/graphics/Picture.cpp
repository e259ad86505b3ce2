/*
 * Holds test images as 32-bit pixels and moves them between that form and GDI bitmaps, contexts
 * and windows. The fill constructor, FromRows, Of, Crop and WithoutAlpha all build their result by
 * handing a function of x and y to the painter constructor. Contexts and windows are first copied
 * to a bitmap, which the overload for bitmap handles then reads. The colour searches ignore alpha
 * on both sides.
 */
#include "support/graphics/Picture.h"

#include "graphics/images/DIBBitmap.h"
#include "graphics/surfaces/Blits.h"
#include "graphics/surfaces/GdiSurface.h"

#include <algorithm>
#include <bit>
#include <iomanip>
#include <stdexcept>

// The unary plus promotes the byte-sized channels to int, so that they print as numbers and not as
// characters.
void Nuvrel::Graphics::PrintTo(const CRGBColor& color, std::ostream* stream)
{
    *stream << "RGB(" << +color.red << ", " << +color.green << ", " << +color.blue << ")";
}

namespace Nuvrel::Testing
{

using namespace Graphics;

namespace
{

constexpr ARGB colorBits = 0xFFFFFF;

} // namespace

CRGBColor ToColor(ARGB pixel)
{
    return CDIB32BGRIterator::Decode(std::bit_cast<CDIB32View::Pixel>(pixel));
}

CPicture::CPicture(const C2DSize& size, ARGB fill) : CPicture(size, [fill](int, int) { return fill; }) {}

CPicture::CPicture(const C2DSize& size, const Painter& painter) : size(size)
{
    // At relies on this row by row order: in a picture 4 wide, pixel (1, 2) has index 2 * 4 + 1 =
    // 9.
    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
        {
            pixels.push_back(painter(x, y));
        }
    }
}

CPicture CPicture::FromRows(const std::vector<std::vector<ARGB>>& rows)
{
    // The first row sets the width. An empty list throws here, and a later row that is shorter
    // throws when its missing pixel is read; extra pixels in a longer row are ignored.
    const C2DSize size(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    return CPicture(size, [&](int x, int y) { return rows[y].at(x); });
}

CPicture CPicture::Of(HBITMAP bitmap)
{
    // The copy is made only if the view cannot read the bitmap directly, and it must outlive the
    // view below.
    const TGdiObject<HBITMAP> copy = CDIB32View(bitmap).IsEmpty() ? CreateOpaqueCopy(bitmap) : nullptr;
    const CDIB32View view(copy ? copy.get() : bitmap);
    return CPicture(view.GetSize(), [&](int x, int y) { return std::bit_cast<ARGB>(view.At(x, y)); });
}

CPicture CPicture::Of(HDC context, const C2DRectangle& area)
{
    // A bitmap of this depth has no alpha, so whatever the source holds in that byte is dropped.
    CDIBBitmap copy(area.GetSize(), CDIB24BGRIterator::bitDepth);
    // The surface is destroyed at the end of this block, before the bitmap is read.
    if (const auto surface = copy.CreateDrawSurface())
    {
        const CDrawSurface source(context, EHandleOwnership::Borrowed);
        surface->DrawSurface(source, area.GetOrigin(), {}, area.GetSize());
    }
    return Of(copy);
}

CPicture CPicture::Of(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return Of(DeviceContext(GetDC(window)).get(), {0, 0, client.right, client.bottom});
}

ARGB CPicture::At(int x, int y) const
{
    // The index alone would not catch every bad point: at width 4, (5, 0) would silently read
    // pixel (1, 1).
    if (!C2DRectangle(C2DPoint(), size).Contains({x, y}))
    {
        throw std::out_of_range("The pixel lies outside the picture");
    }
    return pixels[y * size.width + x];
}

ARGB CPicture::ColorAt(int x, int y) const
{
    return At(x, y) & colorBits;
}

int CPicture::CountColor(ARGB color) const
{
    return static_cast<int>(std::ranges::count(WithoutAlpha().pixels, color & colorBits));
}

C2DRectangle CPicture::FindColor(ARGB color) const
{
    return Find([color](ARGB found) { return found == (color & colorBits); });
}

C2DRectangle CPicture::FindOtherThan(ARGB color) const
{
    return Find([color](ARGB found) { return found != (color & colorBits); });
}

C2DRectangle CPicture::Find(const std::function<bool(ARGB color)>& matches) const
{
    C2DRectangle box;
    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
        {
            if (matches(ColorAt(x, y)))
            {
                const C2DRectangle pixel(x, y, 1, 1);
                // The first match becomes the box itself, so the origin is not drawn in. Matches
                // at (2, 3) and (5, 4) give x 2, y 3, width 4 and height 2.
                box = box.IsEmpty() ? pixel : box;
                box.Union(pixel);
            }
        }
    }
    return box;
}

CPicture CPicture::Crop(const C2DRectangle& area) const
{
    // An area that reaches outside the picture throws, as At checks each point.
    return CPicture(area.GetSize(), [&](int x, int y) { return At(area.x + x, area.y + y); });
}

CPicture CPicture::WithoutAlpha() const
{
    return CPicture(size, [this](int x, int y) { return ColorAt(x, y); });
}

std::unique_ptr<ISharedBitmap> CPicture::CreateBitmap() const
{
    auto bitmap = std::make_unique<CDIBBitmap>(size);
    auto next = pixels.begin();
    // The iterator moves in step with the visit, so this needs ForEachPixel to go row by row from
    // the top, as the pixels are stored.
    CDIB32View(bitmap->GetHandle()).ForEachPixel([&next](CDIB32View::Pixel& pixel) {
        pixel = std::bit_cast<CDIB32View::Pixel>(*next++);
    });
    return bitmap;
}

std::unique_ptr<ISharedImage> CPicture::CreateImage() const
{
    return CreateBitmap()->CreateImage();
}

void PrintTo(const CPicture& picture, std::ostream* stream)
{
    constexpr int largestSideShown = 12;
    const C2DSize size = picture.GetSize();
    *stream << size.width << " x " << size.height << std::hex << std::setfill('0');
    // A larger picture shows just its top left corner of 12 by 12 pixels, under its full size.
    for (int y = 0; y < std::min(size.height, largestSideShown); ++y)
    {
        *stream << '\n';
        for (int x = 0; x < std::min(size.width, largestSideShown); ++x)
        {
            *stream << ' ' << std::setw(2 * sizeof(ARGB)) << picture.At(x, y);
        }
    }
    *stream << std::dec;
}

} // namespace Nuvrel::Testing
