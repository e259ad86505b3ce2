/*
 * Shows one picture once, tiled or scaled to the object's size. The picture sits in a single
 * catalog frame, which the first two modes draw from directly. Stretching goes through a cache
 * bitmap of the object's size, which Draw brings up to date when the size has changed or a setter
 * has marked it dirty.
 */
#include "graphics/drawers/ImageGraphics.h"

#include <algorithm>

namespace Nuvrel::Graphics
{

namespace
{

/// Cuts [begin, end) at the multiples of `period`, and calls visit(position, position within the period, length).
template <class Visitor>
void ForEachTile(int begin, int end, int period, Visitor visit)
{
    // Only the first piece can start inside a period; the later ones start at phase 0. With begin
    // 5, end 25 and period 10 the visits are (5, 5, 5), (10, 0, 10) and (20, 0, 5).
    for (int position = begin, phase = begin % period; position < end; phase = 0)
    {
        const int length = std::min(end - position, period - phase);
        visit(position, phase, length);
        position += length;
    }
}

} // namespace

CImageGraphics::CImageGraphics()
{
    // Gives the frame an empty picture from the start, because UpdateCache dereferences the
    // frame's image without a check.
    catalog.SetAlphaImage(onlyFrame, CSharedImage());
}

void CImageGraphics::SetImage(const ISharedImage& image, const ISharedBitmap* mask)
{
    catalog.SetImage(onlyFrame, image, mask);
    // The object's size may stay the same, and then only this flag tells UpdateCache that the
    // picture is new.
    cacheDirty = true;
}

void CImageGraphics::SetAlphaImage(const ISharedImage& image, const ISharedBitmap* mask, int opacity)
{
    catalog.SetAlphaImage(onlyFrame, image, mask, opacity);
    cacheDirty = true;
}

void CImageGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    const C2DRectangle area = GetDrawArea(region);
    switch (fillMode)
    {
    case EFillMode::Repeat:
        DrawTiled(surface, area);
        break;
    case EFillMode::Stretch:
        DrawStretched(surface, area);
        break;
    default:
        catalog.DrawPart(onlyFrame, surface, area, area.GetOrigin());
        break;
    }
}

bool CImageGraphics::HitTest(const C2DPoint& point)
{
    const C2DSize tile = GetImageSize();
    switch (fillMode)
    {
    case EFillMode::Repeat:
        // The test for emptiness comes first because % by 0 is undefined. With tiles 10 wide, x =
        // 23 tests column 3 of the picture.
        return !tile.IsEmpty() && catalog.HitTest(onlyFrame, {point.x % tile.width, point.y % tile.height});
    case EFillMode::Stretch:
        return true;
    default:
        return catalog.HitTest(onlyFrame, point);
    }
}

void CImageGraphics::DrawTiled(IDrawSurface& surface, const C2DRectangle& area) const
{
    const C2DSize tile = GetImageSize();
    if (tile.IsEmpty())
    {
        return;
    }
    ForEachTile(area.y, area.GetBottom(), tile.height, [&](int y, int sourceY, int height) {
        ForEachTile(area.x, area.GetRight(), tile.width, [&](int x, int sourceX, int width) {
            catalog.DrawPart(onlyFrame, surface, {sourceX, sourceY, width, height}, {x, y});
        });
    });
}

bool CImageGraphics::IsTransparent() const
{
    const C2DSize picture = GetImageSize();
    const C2DSize area = GetSize();
    // Tiling and stretching cover the object whatever its size. A 50 by 50 picture drawn once in a
    // 60 by 40 object does not reach the right edge, so it counts as transparent even without
    // alpha.
    const bool reachesAll =
        fillMode != EFillMode::Single || (picture.width >= area.width && picture.height >= area.height);
    return !reachesAll || catalog.HasAlpha(onlyFrame);
}

void CImageGraphics::DrawStretched(IDrawSurface& surface, const C2DRectangle& area)
{
    UpdateCache();

    // GDI refuses to blend from a rectangle that overhangs its bitmap.
    const C2DRectangle part = C2DRectangle::Intersection(area, GetBounds());
    if (IsTransparent())
    {
        // The cache has the object's size, so a point has the same coordinates in source and
        // target.
        surface.BlendBitmap(cache, part.GetOrigin(), part.GetOrigin(), part.GetSize(), maxLevel);
    }
    else
    {
        surface.DrawBitmap(cache, part.GetOrigin(), part.GetOrigin(), part.GetSize());
    }
}

void CImageGraphics::UpdateCache()
{
    if (cache.GetSize() != GetSize())
    {
        cache.Resize(GetSize());
        cacheDirty = true;
    }
    if (!cacheDirty)
    {
        return;
    }

    // An empty picture is not stretched at all, and must not leave its predecessor showing.
    cache.Clear();
    // Without a surface the flag stays set, and the next paint tries again.
    if (const std::unique_ptr<IDrawSurface> surface = cache.CreateDrawSurface())
    {
        surface->StretchImage(*catalog.GetImage(onlyFrame), GetBounds());
        cacheDirty = false;
    }
}

} // namespace Nuvrel::Graphics
