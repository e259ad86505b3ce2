/*
 * Keeps numbered frames and passes drawing, hit tests and size queries on to the frame that Find
 * returns. Find gives null for an empty frame as well as for an index out of range, so one null
 * check covers both. A whole index draws the frame the way it was set; a fractional one goes
 * through CrossFade, which takes just the images and blends them at opacities of its own.
 */
#include "graphics/images/ImageCatalog.h"

#include "graphics/images/BitmapUtilities.h"

#include <algorithm>

namespace Nuvrel::Graphics
{

CImageCatalog::CImageCatalog(int count)
{
    SetCount(count);
}

void CImageCatalog::SetImage(int index, const ISharedImage& image, const ISharedBitmap* mask)
{
    if (IsInRange(index))
    {
        frames[index] = std::make_unique<CNormalImageElement>(image, mask);
    }
}

void CImageCatalog::SetAlphaImage(int index, const ISharedImage& image, const ISharedBitmap* mask, int opacity)
{
    if (IsInRange(index))
    {
        frames[index] = std::make_unique<CAlphaImageElement>(image, mask, opacity);
    }
}

void CImageCatalog::Draw(int index, IDrawSurface& surface, const C2DPoint& destination) const
{
    if (const CImageElement* frame = Find(index))
    {
        frame->Draw(surface, destination);
    }
}

void CImageCatalog::DrawPart(int index, IDrawSurface& surface, const C2DRectangle& area,
                             const C2DPoint& destination) const
{
    if (const CImageElement* frame = Find(index))
    {
        frame->DrawPart(surface, area, destination);
    }
}

template <class Blend>
void CImageCatalog::CrossFade(float index, Blend blend) const
{
    // NaN fails both comparisons, so it is turned away here, before the cast to int.
    const bool nearAFrame = index > -1.0f && index < static_cast<float>(GetCount());
    if (!nearAFrame)
    {
        return;
    }

    // The cast cuts towards zero, so an index of -0.5 gives frame 0, not -1.
    const int first = static_cast<int>(index);
    // At 2.25, frame 2 gets 0.75 * 255, rounded to 191, and frame 3 the remaining 64. At -0.5 the
    // product is above 255, and the cap leaves frame 0 fully shown.
    const int opacity = std::min(Core::RoundToInt((1.0f - (index - first)) * maxLevel), maxLevel);
    if (const ISharedImage* image = GetImage(first))
    {
        blend(*image, opacity);
    }
    // Past the last frame there is no next one, so the last simply fades: with four frames, 3.75
    // draws frame 3 at 64.
    if (const ISharedImage* next = GetImage(first + 1); next && opacity < maxLevel)
    {
        blend(*next, maxLevel - opacity);
    }
}

void CImageCatalog::DrawInterpolated(float index, IDrawSurface& surface, const C2DPoint& destination) const
{
    CrossFade(index, [&](const IImage& image, int opacity) { BlendImageAt(image, surface, destination, opacity); });
}

void CImageCatalog::DrawInterpolatedPart(float index, IDrawSurface& surface, const C2DRectangle& area,
                                         const C2DPoint& destination) const
{
    CrossFade(index,
              [&](const IImage& image, int opacity) { BlendImagePart(image, surface, area, destination, opacity); });
}

bool CImageCatalog::HitTest(int index, const C2DPoint& point, float threshold, const C2DPoint& origin) const
{
    const CImageElement* frame = Find(index);
    // Frames test points from their own corner: with the origin at (10, 10), the point (15, 12) is
    // tested as (5, 2).
    return frame && frame->HitTest(point - C2DVector(origin.x, origin.y), threshold);
}

bool CImageCatalog::HasAlpha(int index) const
{
    const CImageElement* frame = Find(index);
    return !frame || frame->HasAlpha();
}

C2DSize CImageCatalog::GetImageSize(int index) const
{
    const ISharedImage* image = GetImage(index);
    return image ? image->GetSize() : C2DSize();
}

C2DSize CImageCatalog::GetMaxImageSize() const
{
    C2DSize largest;
    for (int index = 0; index < GetCount(); ++index)
    {
        const C2DSize size = GetImageSize(index);
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

// The pointer is borrowed from the frame, and dangles once that frame is replaced or dropped.
const ISharedImage* CImageCatalog::GetImage(int index) const
{
    const CImageElement* frame = Find(index);
    return frame ? &frame->GetImage() : nullptr;
}

bool CImageCatalog::SameImage(int first, int second) const
{
    const ISharedImage* one = GetImage(first);
    const ISharedImage* other = GetImage(second);
    return one && other && one->GetHandle() == other->GetHandle();
}

void CImageCatalog::SetCount(int count)
{
    // Without the clamp, a negative count would turn into a huge unsigned size.
    frames.resize(std::max(count, 0));
}

const CImageElement* CImageCatalog::Find(int index) const
{
    return IsInRange(index) ? frames[index].get() : nullptr;
}

} // namespace Nuvrel::Graphics
