#include "graphics/drawers/2DGraphics.h"

#include <algorithm>

namespace Nuvrel::Graphics
{

void C2DGraphicsBase::SetSize(const C2DSize& size)
{
    if (size != currentSize)
    {
        currentSize = {std::max(size.width, 0), std::max(size.height, 0)};
        sizeChanged.Notify();
    }
}

void C2DGraphicsBase::RequestRedraw()
{
    RequestRedraw(GetBounds());
}

void C2DGraphicsBase::RequestRedraw(const C2DRectangle& area)
{
    redrawRequested.Notify(area);
}

C2DRectangle C2DGraphicsBase::GetBounds() const
{
    return {C2DPoint(), GetSize()};
}

C2DRectangle C2DGraphicsBase::GetDrawArea(const ISimple2DRegion* region) const
{
    return region ? region->GetBoundingRect() : GetBounds();
}

} // namespace Nuvrel::Graphics
