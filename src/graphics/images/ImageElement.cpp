/*
 * Holds a frame's image and hit mask as clones, so the pixels outlast the objects that the caller
 * passed in. The derived classes differ in drawing: one copies the image, the other blends it at a
 * stored opacity. Hit testing is shared and takes no account of that opacity.
 */
#include "graphics/images/ImageElement.h"

#include "graphics/images/BitmapUtilities.h"

namespace Nuvrel::Graphics
{

CImageElement::CImageElement(const ISharedImage& image, const ISharedBitmap* mask)
    : image(image.Clone()), mask(mask ? mask->Clone() : nullptr)
{
}

bool CImageElement::HitTest(const C2DPoint& point, float threshold) const
{
    // The mask's size decides when there is one, even if the image is larger or smaller.
    const C2DRectangle bounds(C2DPoint(), mask ? mask->GetSize() : image->GetSize());
    // The bounds are checked first, so that no pixel is read outside the mask. A brightness equal
    // to the threshold is a miss.
    return bounds.Contains(point) && (!mask || GetColorBrightness(GetPixelColour(*mask, point)) > threshold);
}

void CNormalImageElement::Draw(IDrawSurface& surface, const C2DPoint& destination) const
{
    DrawImageAt(GetImage(), surface, destination);
}

void CNormalImageElement::DrawPart(IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination) const
{
    DrawImagePart(GetImage(), surface, area, destination);
}

CAlphaImageElement::CAlphaImageElement(const ISharedImage& image, const ISharedBitmap* mask, int opacity)
    : CImageElement(image, mask), opacity(opacity)
{
}

void CAlphaImageElement::Draw(IDrawSurface& surface, const C2DPoint& destination) const
{
    BlendImageAt(GetImage(), surface, destination, opacity);
}

void CAlphaImageElement::DrawPart(IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination) const
{
    BlendImagePart(GetImage(), surface, area, destination, opacity);
}

} // namespace Nuvrel::Graphics
