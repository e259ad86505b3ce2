/*
 * Shows one frame of a longer picture by shifting coordinates. Draw and HitTest both use ToStrip,
 * which moves a point along the strip to where the present frame begins. Offsets are worked out
 * from the strip's size at each call, so nothing has to be updated when the catalog or the cutting
 * changes.
 */
#include "graphics/drawers/MultiFilmStripDrawer.h"

#include <algorithm>
#include <utility>

namespace Nuvrel::Graphics
{

void CMultiFilmStripDrawer::SetFrameCount(int count)
{
    // At least 1, because FitToFrame, HitTest and ToStrip divide by it.
    frameCount = std::max(count, 1);
}

void CMultiFilmStripDrawer::SetStripIndex(int index)
{
    const int previous = std::exchange(stripIndex, index);
    if (previous != index && !catalog.SameImage(previous, index))
    {
        RequestRedraw();
    }
}

void CMultiFilmStripDrawer::FitToFrame()
{
    C2DSize size = catalog.GetMaxImageSize();
    int& length = vertical ? size.height : size.width;
    length /= frameCount;
    SetSize(size);
}

void CMultiFilmStripDrawer::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    const C2DRectangle area = GetDrawArea(region);
    catalog.DrawPart(stripIndex, surface, {ToStrip(area.GetOrigin()), area.GetSize()}, area.GetOrigin());
}

bool CMultiFilmStripDrawer::HitTest(const C2DPoint& point)
{
    // A point beside the present frame would otherwise land on a neighbour in the strip.
    C2DSize frameSize = catalog.GetImageSize(stripIndex);
    int& length = vertical ? frameSize.height : frameSize.width;
    length /= frameCount;
    const bool inFrame = point.x >= 0 && point.y >= 0 && point.x < frameSize.width && point.y < frameSize.height;
    return inFrame && catalog.HitTest(stripIndex, ToStrip(point));
}

C2DPoint CMultiFilmStripDrawer::ToStrip(const C2DPoint& point) const
{
    const C2DSize strip = catalog.GetImageSize(stripIndex);
    const std::int64_t length = vertical ? strip.height : strip.width;
    // Multiplying before dividing keeps the remainder from adding up: in a strip 101 long with 3
    // frames, frame 2 starts at 67, not at 2 * 33 = 66.
    const int offset = Core::NarrowToInt(length * frame / frameCount);
    return point + (vertical ? C2DVector(0, offset) : C2DVector(offset, 0));
}

} // namespace Nuvrel::Graphics
