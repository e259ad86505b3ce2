#pragma once

#include "graphics/images/ImageElement.h"

#include <memory>
#include <vector>

namespace Nuvrel::Graphics
{

/// The numbered frames of a widget: one for each state of a button, or for each position of a knob.
///
/// A frame that is empty or out of range draws nothing, is 0 by 0, is never hit and counts as transparent.
class CImageCatalog
{
public:
    /// How bright a mask must be to take a click.
    static constexpr float defaultHitThreshold = 0.2f;

    /// That many empty frames.
    explicit CImageCatalog(int count = 0);
    virtual ~CImageCatalog() = default;

    int GetCount() const { return static_cast<int>(frames.size()); }

    /// Sets a frame that is copied, or one that is blended. The catalog keeps clones; the hit mask may be null.
    void SetImage(int index, const ISharedImage& image, const ISharedBitmap* mask = nullptr);
    void SetAlphaImage(int index, const ISharedImage& image, const ISharedBitmap* mask = nullptr,
                       int opacity = maxLevel);

    void Draw(int index, IDrawSurface& surface, const C2DPoint& destination) const;
    void DrawPart(int index, IDrawSurface& surface, const C2DRectangle& area, const C2DPoint& destination) const;

    /// Cross-fades the two frames around a fractional index. Both are blended, however they were set.
    void DrawInterpolated(float index, IDrawSurface& surface, const C2DPoint& destination) const;
    void DrawInterpolatedPart(float index, IDrawSurface& surface, const C2DRectangle& area,
                              const C2DPoint& destination) const;

    /// Whether the point hits the frame drawn at `origin`; see CImageElement::HitTest.
    bool HitTest(int index, const C2DPoint& point, float threshold = defaultHitThreshold,
                 const C2DPoint& origin = {}) const;

    bool HasAlpha(int index) const;
    C2DSize GetImageSize(int index) const;

    /// The largest width and the largest height, which may be those of different frames.
    C2DSize GetMaxImageSize() const;

    /// Null for an empty frame.
    const ISharedImage* GetImage(int index) const;

    /// Whether both frames are set and share their pixels.
    bool SameImage(int first, int second) const;

protected:
    /// Drops the frames from `count` on, or adds empty ones.
    void SetCount(int count);

private:
    bool IsInRange(int index) const { return index >= 0 && index < GetCount(); }
    const CImageElement* Find(int index) const;

    template <class Blend>
    void CrossFade(float index, Blend blend) const;

    std::vector<std::unique_ptr<CImageElement>> frames;
};

/// A catalog whose number of frames can change.
class CDynamicImageCatalog final : public CImageCatalog
{
public:
    using CImageCatalog::CImageCatalog;
    using CImageCatalog::SetCount;
};

} // namespace Nuvrel::Graphics
