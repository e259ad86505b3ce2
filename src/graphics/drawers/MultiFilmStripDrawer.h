#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "graphics/images/ImageCatalog.h"

namespace Nuvrel::Graphics
{

/// Shows one frame of a film strip: a picture that holds equal frames in a row or a column.
///
/// The catalog holds the strips, as a rule one for each state of the widget.
class CMultiFilmStripDrawer : public C2DGraphicsBase
{
public:
    /// For the owner to fill; it starts without strips.
    CDynamicImageCatalog& GetCatalog() { return catalog; }
    const CDynamicImageCatalog& GetCatalog() const { return catalog; }

    /// How the strips are cut: at first into one frame, from top to bottom. A count below 1 acts as 1.
    /// These describe the pictures, and like them ask for no repaint.
    void SetFrameCount(int count);
    int GetFrameCount() const { return frameCount; }
    void SetVertical(bool value) { vertical = value; }
    bool IsVertical() const { return vertical; }

    /// Asks for no repaint if the new strip is the same picture as the old one.
    void SetStripIndex(int index);
    int GetStripIndex() const { return stripIndex; }

    void SetFrame(int value) { SetAndRedraw(frame, value); }
    int GetFrame() const { return frame; }

    /// Takes the size of one frame of the largest strip.
    void FitToFrame();

    void Draw(IDrawSurface& surface, const ISimple2DRegion* region) override;
    /// Only a point of the present frame can hit, however the strip's other frames lie around it.
    bool HitTest(const C2DPoint& point) override;
    bool IsTransparent() const override { return catalog.HasAlpha(stripIndex); }

private:
    /// Where a point of the present frame lies in its strip.
    C2DPoint ToStrip(const C2DPoint& point) const;

    CDynamicImageCatalog catalog;
    int frameCount = 1;
    bool vertical = true;
    int stripIndex = 0;
    int frame = 0;
};

} // namespace Nuvrel::Graphics
