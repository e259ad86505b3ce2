#pragma once

#include "graphics/Geometry.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/raster/DIBView.h"
#include "graphics/text/TextFormat.h"

namespace Nuvrel::Graphics
{

/// Draws GDI text onto a 32-bit bitmap and keeps its alpha channel right.
///
/// GDI zeroes the alpha of each pixel that text touches. So the text is drawn twice, elsewhere: over an opaque copy of
/// the target, which gives the colours and shows which pixels were touched, and white on black, which gives the
/// coverage. The touched pixels are then merged into the target.
class CTextOnBitmapRenderer
{
public:
    /// The bitmap is a 32-bit DIB section that is selected into the context, whose settings the text takes.
    CTextOnBitmapRenderer(HDC context, HBITMAP bitmap);

    /// As IDrawSurface::DrawText, except that nothing is drawn outside the measured box, or outside the area.
    void DrawText(const char* text, const C2DPoint& position) const;
    void DrawText(const char* text, const C2DRectangle& area, const CTextFormat& format) const;

private:
    using CCoverageView = TDIBView<CDIB24BGRIterator>;

    template <class Painter>
    void Render(C2DRectangle box, Painter paint) const;

    DeviceContext OpenLayer(HBITMAP layer, const C2DPoint& corner) const;
    void CopyColorsAndClip(HDC layer, const C2DPoint& corner) const;
    void CopyBackdrop(const CDIB32View& colors, const C2DPoint& corner) const;
    void Merge(const CDIB32View& colors, const CCoverageView& coverage, const C2DPoint& corner) const;

    HDC context;
    CDIB32View target;
};

} // namespace Nuvrel::Graphics
