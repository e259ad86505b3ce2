/*
 * Carries pixels from a bitmap to a device context by selecting the bitmap into a temporary memory
 * context and calling a GDI transfer function. The alpha path first widens a source of another
 * depth to an opaque 32-bit copy. It then tries the imaging component if the destination has the
 * size of the target bitmap, and otherwise, or if that fails, clears the area and blends. Failures
 * are not reported to the caller.
 */
#include "graphics/surfaces/Blits.h"

#include "foundation/system/windows/ComPtr.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/raster/DIBView.h"

#include <wincodec.h>

#include <algorithm>

namespace Nuvrel::Graphics
{

namespace
{

using System::TComPtr;

/// Has a context average the pixels that it stretches, for the life of the object.
class CScopedHalftone
{
public:
    // SetStretchBltMode returns the mode that it replaces, which the destructor puts back.
    explicit CScopedHalftone(HDC context) : context(context), previous(SetStretchBltMode(context, HALFTONE)) {}
    CScopedHalftone(const CScopedHalftone&) = delete;
    CScopedHalftone& operator=(const CScopedHalftone&) = delete;
    ~CScopedHalftone() { SetStretchBltMode(context, previous); }

private:
    HDC context;
    int previous;
};

/// A memory context compatible with the target that holds the source bitmap for one blit, and is deleted after it;
/// null if the bitmap cannot be selected.
class CSource
{
public:
    // A null target must be caught here, because a compatible context can be made for null too,
    // where it stands for the screen.
    CSource(HDC target, HBITMAP bitmap) : context(target ? CreateMemoryContext(bitmap, target) : DeviceContext()) {}

    HDC Get() const { return context.get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    DeviceContext context;
};

/// Fills the whole of a 32-bit DIB section through the imaging component, which filters far better than AlphaBlend.
bool Resample(HBITMAP target, HBITMAP bitmap, const C2DRectangle& source)
{
    const C2DSize size = GetBitmapSize(target);
    const auto rowLength = static_cast<UINT>(GetDIBRowLength(size.width, alphaBitDepth));
    const WICRect everything{0, 0, size.width, size.height};
    auto* const bits = static_cast<BYTE*>(GetDIBBitsPointer(target));

    TComPtr<IWICImagingFactory> factory;
    TComPtr<IWICBitmap> whole;
    TComPtr<IWICBitmap> part;
    TComPtr<IWICBitmapScaler> scaled;
    TComPtr<IWICBitmapFlipRotator> bottomUp;
    // Each step runs only if those before it succeeded, and CopyPixels comes last, so an earlier
    // failure leaves the target's bits untouched for the fallback. The flip is needed because the
    // rows of the DIB section run bottom-up in memory, while the imaging component delivers them
    // from the top.
    return SUCCEEDED(factory.Create(CLSID_WICImagingFactory)) &&
           SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapUsePremultipliedAlpha, whole.Put())) &&
           SUCCEEDED(factory->CreateBitmapFromSourceRect(whole.Get(), source.x, source.y, source.width, source.height,
                                                         part.Put())) &&
           SUCCEEDED(factory->CreateBitmapScaler(scaled.Put())) &&
           SUCCEEDED(scaled->Initialize(part.Get(), size.width, size.height, WICBitmapInterpolationModeFant)) &&
           SUCCEEDED(factory->CreateBitmapFlipRotator(bottomUp.Put())) &&
           SUCCEEDED(bottomUp->Initialize(scaled.Get(), WICBitmapTransformFlipVertical)) &&
           SUCCEEDED(bottomUp->CopyPixels(&everything, rowLength, rowLength * size.height, bits));
}

} // namespace

void BlitCopy(HDC target, HBITMAP bitmap, const C2DPoint& source, const C2DRectangle& destination)
{
    if (const CSource from{target, bitmap})
    {
        BitBlt(target, destination.x, destination.y, destination.width, destination.height, from.Get(), source.x,
               source.y, SRCCOPY);
    }
}

void BlitBlend(HDC target, HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination, int opacity)
{
    if (const CSource from{target, bitmap})
    {
        BLENDFUNCTION blend{};
        blend.BlendOp = AC_SRC_OVER;
        // Clamping comes before the cast, which would otherwise wrap: 300 becomes 255 here, not
        // 44.
        blend.SourceConstantAlpha = static_cast<BYTE>(std::clamp(opacity, 0, maxLevel));
        // AC_SRC_ALPHA expects colours that are already multiplied by their alpha. Other depths
        // blend by the constant opacity alone.
        blend.AlphaFormat = GetBitmapBitDepth(bitmap) == alphaBitDepth ? AC_SRC_ALPHA : 0;
        AlphaBlend(target, destination.x, destination.y, destination.width, destination.height, from.Get(), source.x,
                   source.y, source.width, source.height, blend);
    }
}

void BlitStretch(HDC target, HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination)
{
    if (const CSource from{target, bitmap})
    {
        const CScopedHalftone halftone(target);
        StretchBlt(target, destination.x, destination.y, destination.width, destination.height, from.Get(), source.x,
                   source.y, source.width, source.height, SRCCOPY);
    }
}

void BlitStretchWithAlpha(HDC target, HBITMAP targetBitmap, HBITMAP bitmap, const C2DRectangle& source,
                          const C2DRectangle& destination)
{
    // Owns the widened copy until the function returns, since `bitmap` only borrows its handle.
    TGdiObject<HBITMAP> widened;
    if (GetBitmapBitDepth(bitmap) != alphaBitDepth)
    {
        widened = CreateOpaqueCopy(bitmap);
        bitmap = widened.get();
    }
    // Tested after the widening, so that a copy that could not be made ends here too.
    if (!target || !bitmap || source.IsEmpty() || destination.IsEmpty())
    {
        return;
    }
    // Only the sizes are compared, because Resample writes the whole target and ignores the
    // position of the destination.
    if (destination.GetSize() == GetBitmapSize(targetBitmap) && Resample(targetBitmap, bitmap, source))
    {
        return;
    }

    // Blending into transparent black leaves the source itself.
    PatBlt(target, destination.x, destination.y, destination.width, destination.height, BLACKNESS);
    const CScopedHalftone halftone(target);
    // With a premultiplied colour of 64 and an alpha of 128, the cleared target adds nothing, so
    // 64 and 128 arrive unchanged.
    BlitBlend(target, bitmap, source, destination, maxLevel);
}

TGdiObject<HBITMAP> CreateOpaqueCopy(HBITMAP bitmap)
{
    const C2DSize size = GetBitmapSize(bitmap);
    TGdiObject<HBITMAP> copy = CreateDIBSectionOfSize(size, alphaBitDepth);
    // The temporary context lives until the end of this statement, so the copy is no longer
    // selected when its pixels are visited.
    BlitCopy(CreateMemoryContext(copy.get()).get(), bitmap, C2DPoint(), {C2DPoint(), size});
    // Must follow the blit, which does not supply a meaningful alpha for sources of lower depth.
    CDIB32View(copy.get()).ForEachPixel([](CDIB32View::Pixel& pixel) { pixel.alpha = maxLevel; });
    return copy;
}

} // namespace Nuvrel::Graphics
