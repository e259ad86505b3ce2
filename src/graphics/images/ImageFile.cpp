/*
 * Turns picture files into bitmaps ready for blending, and wraps them as shared images. The
 * loaders by path and those for an open file both end in DecodePNG or DecodeBMP, which take the
 * bytes, or nothing if the read was refused. These premultiply the colours, report whether there
 * is alpha and pass on a null bitmap when decoding fails.
 */
#include "graphics/images/ImageFile.h"

#include "foundation/system/FileLoad.h"
#include "foundation/text/TextUtilities.h"
#include "graphics/images/BMPReader.h"
#include "graphics/images/BitmapUtilities.h"
#include "graphics/images/OptionalResult.h"
#include "graphics/images/PNGReader.h"
#include "graphics/images/PictureLimits.h"
#include "graphics/surfaces/Blits.h"

namespace Nuvrel::Graphics
{

namespace
{

bool IsPNGPath(const char* path)
{
    // The name alone decides, not the content: a PNG stored under another extension goes to the
    // BMP reader.
    return Core::EqualsIgnoringCase(Core::CFilePath(path).GetExtension(), ".png");
}

/// Multiplies the colours of a 32-bit DIB section by their alpha, and tells whether any pixel is less than opaque.
bool Premultiply(HBITMAP bitmap)
{
    using Format = CDIB32BGRIterator;
    bool translucent = false;
    CDIB32View(bitmap).ForEachPixel([&translucent](Format::Pixel& pixel) {
        if (pixel.alpha < maxLevel)
        {
            // A colour of 200 at alpha 128 becomes about 100. Opaque pixels are skipped, as
            // multiplying by full alpha changes nothing. This must run just once per bitmap, or
            // the colours darken again.
            pixel = Format::Premultiply(Format::Decode(pixel), pixel.alpha);
            translucent = true;
        }
    });
    return translucent;
}

TGdiObject<HBITMAP> DecodePNG(const std::optional<std::string>& file, bool* hasAlpha)
{
    TGdiObject<HBITMAP> bitmap = file ? ReadPNG(*file) : nullptr;
    const bool translucent = Premultiply(bitmap.get());
    Report(hasAlpha, translucent);
    return bitmap;
}

TGdiObject<HBITMAP> DecodeBMP(const std::optional<std::string>& file, bool* hasAlpha)
{
    TGdiObject<HBITMAP> bitmap = file ? ReadBMP(*file) : nullptr;
    // The depth is taken before the conversion below, after which a widened 24-bit picture would
    // also count as having alpha.
    const bool hasAlphaChannel = GetBitmapBitDepth(bitmap.get()) == alphaBitDepth;
    Report(hasAlpha, hasAlphaChannel);
    if (!hasAlphaChannel)
    {
        return ConvertTo32Bit(std::move(bitmap));
    }
    // The result is ignored, since a 32-bit BMP has been reported as having alpha even if all its
    // pixels are opaque.
    Premultiply(bitmap.get());
    return bitmap;
}

} // namespace

TGdiObject<HBITMAP> LoadImageFile(const char* path, bool* hasAlpha)
{
    return IsPNGPath(path) ? LoadPNGFile(path, hasAlpha) : LoadBMPFile(path, hasAlpha);
}

TGdiObject<HBITMAP> LoadPNGFile(const char* path, bool* hasAlpha)
{
    return DecodePNG(System::CFileLoad::Load(path, maxPictureFileBytes), hasAlpha);
}

TGdiObject<HBITMAP> LoadBMPFile(const char* path, bool* hasAlpha)
{
    return DecodeBMP(System::CFileLoad::Load(path, maxPictureFileBytes), hasAlpha);
}

TGdiObject<HBITMAP> ReadImageFile(System::CReadableFile& file, const char* path, bool* hasAlpha,
                                  System::CFileLoad::ERefusal* refusal)
{
    std::optional<std::string> bytes = System::CFileLoad::Read(file, maxPictureFileBytes, refusal);
    return IsPNGPath(path) ? DecodePNG(bytes, hasAlpha) : DecodeBMP(bytes, hasAlpha);
}

TGdiObject<HBITMAP> ConvertTo32Bit(TGdiObject<HBITMAP> bitmap)
{
    if (GetBitmapBitDepth(bitmap.get()) == CDIB24BGRIterator::bitDepth)
    {
        // If the copy cannot be made, the 24-bit original is handed back, so a caller must not
        // take 32 bits for granted.
        if (TGdiObject<HBITMAP> widened = CreateOpaqueCopy(bitmap.get()))
        {
            return widened;
        }
    }
    return bitmap;
}

std::unique_ptr<ISharedImage> LoadSharedImage(const char* path, bool* hasAlpha)
{
    TGdiObject<HBITMAP> bitmap = LoadImageFile(path, hasAlpha);
    return bitmap ? std::make_unique<CSharedImage>(std::move(bitmap)) : nullptr;
}

std::unique_ptr<ISharedImage> ReadSharedImage(System::CReadableFile& file, const char* path, bool* hasAlpha,
                                              System::CFileLoad::ERefusal* refusal)
{
    TGdiObject<HBITMAP> bitmap = ReadImageFile(file, path, hasAlpha, refusal);
    return bitmap ? std::make_unique<CSharedImage>(std::move(bitmap)) : nullptr;
}

std::unique_ptr<ISharedImage> LoadSharedImageWithMask(const char* path, const char* maskPath, bool* combined)
{
    std::unique_ptr<ISharedImage> image = LoadSharedImage(path);
    // The mask file is not opened if the image failed; `combined` is then false and the result
    // null.
    const std::unique_ptr<ISharedImage> mask = image ? LoadSharedImage(maskPath) : nullptr;
    Report(combined, mask != nullptr);
    return mask ? CreateImageWithMask(*image, *mask) : std::move(image);
}

} // namespace Nuvrel::Graphics
