/*
 * Draws text on two temporary bitmaps that span the visible part of its box, then writes the
 * touched pixels back to the target. Both DrawText overloads hand Render a box and a painter, and
 * Render runs that painter twice, once for the colours and once for the coverage. OpenLayer gives
 * both layers the same font, origin and background mode, so that the two passes land on the same
 * pixels. Merge must come last, as it reads both layers.
 */
#include "graphics/text/TextOnBitmapRenderer.h"

#include "graphics/surfaces/Region.h"
#include "graphics/text/TextLayout.h"

#include <algorithm>

namespace Nuvrel::Graphics
{

namespace
{

constexpr COLORREF fullCoverage = RGB(maxLevel, maxLevel, maxLevel);

/// The alpha of text laid over a pixel. No channel of a premultiplied pixel may exceed it.
std::uint8_t GetMergedAlpha(const CDIB32View::Pixel& color, int coverage, int alphaBehind)
{
    // Coverage closes its share of the gap to opaque: with a maxLevel of 255, an alpha of 100
    // behind and a coverage of 51, this gives 100 + 51 * 155 / 255 = 131.
    const auto alpha = static_cast<std::uint8_t>(alphaBehind + coverage * (maxLevel - alphaBehind) / maxLevel);
    return std::max({alpha, color.red, color.green, color.blue});
}

} // namespace

CTextOnBitmapRenderer::CTextOnBitmapRenderer(HDC context, HBITMAP bitmap) : context(context), target(bitmap) {}

void CTextOnBitmapRenderer::DrawText(const char* text, const C2DPoint& position) const
{
    // The position is the pivot, so stepping back by the pivot's offset finds the top left corner
    // of the box.
    const C2DRectangle box(position - GetRotatedTextPivot(context, text), GetRotatedTextExtent(context, text));
    Render(box, [&](HDC layer) { DrawTextAtPoint(layer, text, position); });
}

void CTextOnBitmapRenderer::DrawText(const char* text, const C2DRectangle& area, const CTextFormat& format) const
{
    Render(area, [&](HDC layer) { DrawTextInRectangle(layer, text, area, format); });
}

/// The layers cover only what can be seen of the box, but share the coordinates of the target: cutting them does not
/// move the text.
template <class Painter>
void CTextOnBitmapRenderer::Render(C2DRectangle box, Painter paint) const
{
    box.Offset(GetDeviceOrigin(context));
    const C2DRectangle visible = C2DRectangle::Intersection(box, GetDeviceClipBox(context, target.GetSize()));
    const C2DPoint corner = visible.GetOrigin();

    const TGdiObject<HBITMAP> colors = CreateDIBSectionOfSize(visible.GetSize(), CDIB32BGRIterator::bitDepth);
    const TGdiObject<HBITMAP> coverage = CreateDIBSectionOfSize(visible.GetSize(), CDIB24BGRIterator::bitDepth);
    const DeviceContext colorLayer = OpenLayer(colors.get(), corner);
    const DeviceContext coverageLayer = OpenLayer(coverage.get(), corner);
    if (!colorLayer || !coverageLayer)
    {
        return;
    }

    // The backdrop has to be there before the text, since GDI blends smoothed edges with what lies
    // beneath.
    CopyBackdrop(CDIB32View(colors.get()), corner);
    CopyColorsAndClip(colorLayer.get(), corner);
    paint(colorLayer.get());

    // With an opaque background mode the filled box behind the glyphs counts as covered too, hence
    // the same white for both.
    SetTextColor(coverageLayer.get(), fullCoverage);
    SetBkColor(coverageLayer.get(), fullCoverage);
    paint(coverageLayer.get());

    Merge(CDIB32View(colors.get()), CCoverageView(coverage.get()), corner);
}

DeviceContext CTextOnBitmapRenderer::OpenLayer(HBITMAP layer, const C2DPoint& corner) const
{
    DeviceContext opened = CreateMemoryContext(layer, context);
    if (opened)
    {
        const C2DVector origin = GetDeviceOrigin(context);
        // Puts the target's pixel at the corner on the layer's pixel (0, 0): with an origin of 10
        // and a corner at 30, a logical x of 20 falls on column 20 + 10 - 30 = 0.
        SetViewportOrgEx(opened.get(), origin.x - corner.x, origin.y - corner.y, nullptr);
        SelectObject(opened.get(), GetCurrentObject(context, OBJ_FONT));
        SetBkMode(opened.get(), GetBkMode(context));
    }
    return opened;
}

// The colour layer alone needs the clip: pixels that it cuts off keep their full alpha there, so
// Merge passes over them whatever their coverage.
void CTextOnBitmapRenderer::CopyColorsAndClip(HDC layer, const C2DPoint& corner) const
{
    SetTextColor(layer, GetTextColor(context));
    SetBkColor(layer, GetBkColor(context));

    CSimple2DRegion clip;
    if (GetClipRgn(context, clip.GetHandle()) > 0)
    {
        clip.Offset({-corner.x, -corner.y});
        SelectClipRgn(layer, clip.GetHandle());
    }
}

void CTextOnBitmapRenderer::CopyBackdrop(const CDIB32View& colors, const C2DPoint& corner) const
{
    const C2DSize size = colors.GetSize();
    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
        {
            colors.At(x, y) = target.At(corner.x + x, corner.y + y);
            colors.At(x, y).alpha = maxLevel;
        }
    }
}

void CTextOnBitmapRenderer::Merge(const CDIB32View& colors, const CCoverageView& coverage, const C2DPoint& corner) const
{
    const C2DSize size = colors.GetSize();
    for (int y = 0; y < size.height; ++y)
    {
        for (int x = 0; x < size.width; ++x)
        {
            CDIB32View::Pixel color = colors.At(x, y);
            const bool touched = color.alpha < maxLevel;
            if (touched)
            {
                CDIB32View::Pixel& pixel = target.At(corner.x + x, corner.y + y);
                // Smoothing can cover the three channels unequally, but a pixel has a single
                // alpha, so one grey level stands for them.
                const int covered = GetGreyLevel(CDIB24BGRIterator::Decode(coverage.At(x, y)));
                color.alpha = GetMergedAlpha(color, covered, pixel.alpha);
                pixel = color;
            }
        }
    }
}

} // namespace Nuvrel::Graphics
