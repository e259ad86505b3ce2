#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "graphics/images/ImageCatalog.h"

namespace Nuvrel::Graphics
{

/// Shows one frame of a catalog, unscaled.
class CMultiImageDrawer : public C2DGraphicsBase
{
public:
    /// For the owner to fill; it starts without frames.
    CDynamicImageCatalog& GetCatalog() { return catalog; }
    const CDynamicImageCatalog& GetCatalog() const { return catalog; }

    void SetIndex(int value) { SetAndRedraw(index, value); }
    int GetIndex() const { return index; }

    C2DSize GetMaxImageSize() const { return catalog.GetMaxImageSize(); }
    void FitToImages() { SetSize(GetMaxImageSize()); }

    void Draw(IDrawSurface& surface, const ISimple2DRegion* region) override;
    bool HitTest(const C2DPoint& point) override { return catalog.HitTest(index, point); }
    bool IsTransparent() const override { return catalog.HasAlpha(index); }

private:
    CDynamicImageCatalog catalog;
    int index = 0;
};

} // namespace Nuvrel::Graphics
