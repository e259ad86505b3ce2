#pragma once

#include "graphics/images/Bitmap.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// One frame of a catalog: an image, the way that it is drawn and an optional hit mask.
class CImageElement
{
public:
    /// Keeps clones of both.
    CImageElement(const ISharedImage& image, const ISharedBitmap* mask);
    virtual ~CImageElement() = default;

    virtual void Draw(IDrawSurface& surface, const C2DPoint& destination) const = 0;
    virtual void DrawPart(IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination) const = 0;
    virtual bool HasAlpha() const = 0;

    /// Whether the mask is brighter than the threshold at the point; without a mask, whether the image covers it.
    bool HitTest(const C2DPoint& point, float threshold) const;

    const ISharedImage& GetImage() const { return *image; }

private:
    std::unique_ptr<ISharedImage> image;
    std::unique_ptr<ISharedBitmap> mask;
};

/// A frame that is copied.
class CNormalImageElement final : public CImageElement
{
public:
    using CImageElement::CImageElement;

    void Draw(IDrawSurface& surface, const C2DPoint& destination) const override;
    void DrawPart(IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination) const override;
    bool HasAlpha() const override { return false; }
};

/// A frame that is blended, with an opacity from 0 to 255.
class CAlphaImageElement final : public CImageElement
{
public:
    CAlphaImageElement(const ISharedImage& image, const ISharedBitmap* mask, int opacity);

    void Draw(IDrawSurface& surface, const C2DPoint& destination) const override;
    void DrawPart(IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination) const override;
    bool HasAlpha() const override { return true; }

private:
    int opacity;
};

} // namespace Nuvrel::Graphics
