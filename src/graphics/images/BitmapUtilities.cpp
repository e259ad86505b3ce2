/*
 * Copies and blends images through draw surfaces, and builds masks and alpha pictures from them.
 * An image of any depth is first drawn into a fresh DIB section of known depth, whose pixels can
 * then be addressed directly. Combining pairs pixels at equal coordinates, so both pictures must
 * have one size by then.
 */
#include "graphics/images/BitmapUtilities.h"

#include "graphics/images/DIBBitmap.h"

namespace Nuvrel::Graphics
{

namespace
{

using Format = CDIB32BGRIterator;

constexpr int monochromeBitDepth = 1;

C2DRectangle CutToImage(const C2DRectangle& area, const IImage& image)
{
    return C2DRectangle::Intersection(area, {C2DPoint(), image.GetSize()});
}

// The copy starts cleared, so whatever the image does not cover stays zero. With a side below 1
// the copy has no handle, gives no surface, and nothing is drawn.
std::unique_ptr<ISharedBitmap> CopyImage(const IImage& image, const C2DSize& size, int bitDepth)
{
    auto copy = std::make_unique<CDIBBitmap>(size, bitDepth);
    DrawImageIntoBitmap(image, *copy, nullptr, C2DPoint());
    return copy;
}

} // namespace

void DrawImageAt(const IImage& image, IDrawSurface& surface, const C2DPoint& destination)
{
    surface.DrawImage(image, destination);
}

void BlendImageAt(const IImage& image, IDrawSurface& surface, const C2DPoint& destination, int opacity)
{
    surface.BlendImage(image, destination, opacity);
}

void DrawImagePart(const IImage& image, IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination)
{
    const C2DRectangle part = CutToImage(area, image);
    surface.DrawImage(image, part.GetOrigin(), destination, part.GetSize());
}

void BlendImagePart(const IImage& image, IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination,
                    int opacity)
{
    const C2DRectangle part = CutToImage(area, image);
    surface.BlendImage(image, part.GetOrigin(), destination, part.GetSize(), opacity);
}

void DrawImageIntoBitmap(const IImage& image, IBitmap& bitmap, const IDrawSurface* compatible,
                         const C2DPoint& destination)
{
    if (const auto surface = bitmap.CreateDrawSurface(compatible))
    {
        surface->DrawImage(image, destination);
    }
}

void BlendImageIntoBitmap(const IImage& image, IBitmap& bitmap, const IDrawSurface* compatible,
                          const C2DPoint& destination, int opacity)
{
    if (const auto surface = bitmap.CreateDrawSurface(compatible))
    {
        surface->BlendImage(image, destination, opacity);
    }
}

std::unique_ptr<ISharedBitmap> CreateMonochromeMask(const IImage& image)
{
    return CopyImage(image, image.GetSize(), monochromeBitDepth);
}

std::unique_ptr<ISharedBitmap> CreateAlphaMask(const IImage& image)
{
    CDIBBitmap greys(image.GetSize());
    // Blending at full opacity onto zeroed pixels leaves the source alpha as it was: 200 + 0 *
    // (255 - 200) / 255 = 200.
    BlendImageIntoBitmap(image, greys, nullptr, C2DPoint(), maxLevel);
    CDIB32View(greys.GetHandle()).ForEachPixel([](Format::Pixel& pixel) {
        // With alpha turned into grey, the 1-bit copy below decides by nearness: alpha 200 becomes
        // white, 50 black.
        pixel = Format::Encode({pixel.alpha, pixel.alpha, pixel.alpha});
    });
    return CreateMonochromeMask(*greys.CreateImage());
}

std::unique_ptr<ISharedBitmap> CombineImageWithMask(const IBitmap& image, const IBitmap& mask)
{
    const C2DSize size = image.GetSize();
    auto combined = std::make_unique<CDIBBitmap>(size);
    const CDIB32View colors(image.GetHandle());
    const CDIB32View greys(mask.GetHandle());
    const CDIB32View result(combined->GetHandle());
    // The size test also guards the loop, which addresses all three views with the same
    // coordinates.
    if (colors.IsEmpty() || result.IsEmpty() || greys.GetSize() != size)
    {
        return nullptr;
    }

    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
        {
            const std::uint8_t alpha = GetGreyLevel(Format::Decode(greys.At(x, y)));
            // The colours are scaled by their new alpha, the form that AlphaBlend expects: a level
            // of 200 under a mask grey of 128 becomes about 100.
            result.At(x, y) = Format::Premultiply(Format::Decode(colors.At(x, y)), alpha);
        }
    }
    return combined;
}

std::unique_ptr<ISharedImage> CreateImageWithMask(const IImage& image, const IImage& mask)
{
    const C2DSize size = image.GetSize();
    // The mask is copied at the image's size, not its own: what sticks out is cut off, and what is
    // lacking stays black.
    const std::unique_ptr<ISharedBitmap> combined =
        CombineImageWithMask(*CopyImage(image, size, alphaBitDepth), *CopyImage(mask, size, alphaBitDepth));
    return combined ? combined->CreateImage() : nullptr;
}

CRGBColor GetPixelColour(const IBitmap& bitmap, const C2DPoint& point)
{
    if (!C2DRectangle(C2DPoint(), bitmap.GetSize()).Contains(point))
    {
        return {};
    }
    // The access is built anew for each call, so code that reads many pixels does better to hold
    // one access of its own.
    const std::unique_ptr<IRGBPixelAccess> access = bitmap.CreatePixelAccess();
    return access ? access->GetPixel(point) : CRGBColor();
}

float GetOpacityAt(const IBitmap& bitmap, const C2DPoint& point)
{
    const CDIB32View pixels(bitmap.GetHandle());
    // Alpha 51 gives 51 / 255 = 0.2.
    return pixels.Contains(point.x, point.y) ? pixels.At(point.x, point.y).alpha * (1.0f / maxLevel) : 1.0f;
}

} // namespace Nuvrel::Graphics
