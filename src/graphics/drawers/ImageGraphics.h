#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "graphics/images/DIBBitmap.h"
#include "graphics/images/ImageCatalog.h"

namespace Nuvrel::Graphics
{

/// How a picture fills an area of another size.
enum class EFillMode
{
    Single = 0, ///< Once, at the top left corner.
    Repeat = 1, ///< Tiled from the top left corner.
    Stretch = 2 ///< Scaled to fit. Every point hits, and the picture's constant opacity does not apply.
};

/// Shows one picture. Until it has one, it draws nothing and is transparent.
class CImageGraphics : public C2DGraphicsBase
{
public:
    CImageGraphics();

    /// Sets a picture that is copied, or one that is blended. Keeps clones; the hit mask may be null.
    /// It is for the owner to ask for a repaint.
    void SetImage(const ISharedImage& image, const ISharedBitmap* mask = nullptr);
    void SetAlphaImage(const ISharedImage& image, const ISharedBitmap* mask = nullptr, int opacity = maxLevel);

    void SetFillMode(EFillMode mode) { SetAndRedraw(fillMode, mode); }
    EFillMode GetFillMode() const { return fillMode; }

    C2DSize GetImageSize() const { return catalog.GetImageSize(onlyFrame); }
    void FitToImage() { SetSize(GetImageSize()); }

    void Draw(IDrawSurface& surface, const ISimple2DRegion* region) override;
    bool HitTest(const C2DPoint& point) override;
    /// A picture with alpha, or one drawn once that does not reach every edge, leaves something of what lies behind.
    bool IsTransparent() const override;

private:
    static constexpr int onlyFrame = 0;

    void DrawTiled(IDrawSurface& surface, const C2DRectangle& area) const;
    void DrawStretched(IDrawSurface& surface, const C2DRectangle& area);
    void UpdateCache();

    CImageCatalog catalog{1};
    EFillMode fillMode = EFillMode::Single;
    CDIBBitmap cache; // The stretched picture, made once for each size and picture.
    bool cacheDirty = false;
};

} // namespace Nuvrel::Graphics
