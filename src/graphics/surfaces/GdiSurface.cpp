/*
 * Draws on a device context by passing calls on to GDI, to a pen made on first use, to the blit
 * functions or to the text helpers. Short forms of a call end in the fuller virtual ones, so a
 * derived surface that overrides those changes both. What GetBitmap returns decides whether text
 * and stretched pictures take the path that looks after alpha. The surface counts its own saves,
 * so that it can unwind them before it lets go of the context and destroys its pen and brush.
 */
#include "graphics/surfaces/GdiSurface.h"

#include "graphics/gdi/Conversions.h"
#include "graphics/images/Bitmap.h"
#include "graphics/surfaces/Blits.h"
#include "graphics/text/Font.h"
#include "graphics/text/TextLayout.h"
#include "graphics/text/TextOnBitmapRenderer.h"

#include <array>

namespace Nuvrel::Graphics
{
namespace
{

template <class Point>
void DrawPairs(IDrawSurface& surface, std::span<const Point> ends)
{
    for (std::size_t index = 1; index < ends.size(); index += 2)
    {
        surface.DrawPolyline(ends.subspan(index - 1, 2));
    }
}

} // namespace

CDrawSurface::CDrawSurface(DeviceContext context) : context(std::move(context)) {}

CDrawSurface::CDrawSurface(HDC context, EHandleOwnership ownership) : CDrawSurface(DeviceContext(context, {ownership}))
{
}

CDrawSurface::~CDrawSurface()
{
    // Runs in the body because members are destroyed only after it, so the context is still held
    // while its state is unwound.
    LeaveContext();
}

HDC CDrawSurface::DetachHDC()
{
    // Must precede the release, after which GetHDC no longer gives the context to restore. The
    // destructor later finds no saves, pen or brush left, and so does not touch the returned
    // context.
    LeaveContext();
    return context.release();
}

void CDrawSurface::SetColor(const CRGBColor& color)
{
    GetPen().SetColor(color);
    // Text takes its colour from the context, not from the pen, so both have to be set.
    SetTextColor(GetHDC(), ToColorRef(color));
}

void CDrawSurface::SetPenStyle(EPenStyle style)
{
    GetPen().SetStyle(style);
}

void CDrawSurface::DrawLine(const C2DFloatPoint& from, const C2DFloatPoint& to)
{
    // The temporary array lives until the virtual call returns, so the span over it stays valid.
    DrawPolyline(std::array{from, to});
}

void CDrawSurface::DrawLine(const C2DPoint& from, const C2DPoint& to)
{
    DrawPolyline(std::array{from, to});
}

void CDrawSurface::DrawPoint(const C2DFloatPoint& point)
{
    DrawPoints(std::span(&point, 1));
}

void CDrawSurface::DrawPoint(const C2DPoint& point)
{
    DrawPoints(std::span(&point, 1));
}

void CDrawSurface::DrawPolyline(std::span<const C2DFloatPoint> points)
{
    GetPen().DrawPolyline(points);
}

void CDrawSurface::DrawPolyline(std::span<const C2DPoint> points)
{
    GetPen().DrawPolyline(points);
}

void CDrawSurface::DrawLines(std::span<const C2DFloatPoint> ends)
{
    DrawPairs(*this, ends);
}

void CDrawSurface::DrawLines(std::span<const C2DPoint> ends)
{
    DrawPairs(*this, ends);
}

void CDrawSurface::DrawPoints(std::span<const C2DFloatPoint> points)
{
    GetPen().DrawPoints(points);
}

void CDrawSurface::DrawPoints(std::span<const C2DPoint> points)
{
    GetPen().DrawPoints(points);
}

void CDrawSurface::DrawRectangle(const C2DRectangle& area)
{
    GetPen().DrawRectangle(area);
}

void CDrawSurface::SetBackgroundColor(const CRGBColor& color)
{
    // The brush is tested as well as the colour, so that the first call makes one even if the
    // colour equals the initial value of `brushColor`.
    if (!brush || color != brushColor)
    {
        brush.reset(CreateSolidBrush(ToColorRef(color)));
        brushColor = color;
    }
    // Set even if the brush is kept: RestoreState can bring back an older background colour in the
    // context while the brush stays as it was.
    SetBkColor(GetHDC(), ToColorRef(color));
}

void CDrawSurface::FillRectangle(const C2DRectangle& area)
{
    if (brush)
    {
        const RECT bounds = ToNativeRect(area);
        FillRect(GetHDC(), &bounds, brush.get());
    }
}

void CDrawSurface::DrawImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                             const C2DSize& size)
{
    BlitCopy(GetHDC(), image.GetHandle(), source, {destination, size});
}

void CDrawSurface::BlendImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                              const C2DSize& size, int opacity)
{
    BlitBlend(GetHDC(), image.GetHandle(), {source, size}, {destination, size}, opacity);
}

void CDrawSurface::StretchImage(const IImage& image, const C2DRectangle& source, const C2DRectangle& destination)
{
    Stretch(image.GetHandle(), source, destination);
}

void CDrawSurface::DrawBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                              const C2DSize& size)
{
    BlitCopy(GetHDC(), bitmap.GetHandle(), source, {destination, size});
}

void CDrawSurface::BlendBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                               const C2DSize& size, int opacity)
{
    BlitBlend(GetHDC(), bitmap.GetHandle(), {source, size}, {destination, size}, opacity);
}

void CDrawSurface::StretchBitmap(const IBitmap& bitmap, const C2DRectangle& source, const C2DRectangle& destination)
{
    Stretch(bitmap.GetHandle(), source, destination);
}

void CDrawSurface::DrawImage(const IImage& image, const C2DPoint& destination)
{
    DrawImage(image, C2DPoint(), destination, image.GetSize());
}

void CDrawSurface::BlendImage(const IImage& image, const C2DPoint& destination, int opacity)
{
    BlendImage(image, C2DPoint(), destination, image.GetSize(), opacity);
}

void CDrawSurface::StretchImage(const IImage& image, const C2DRectangle& destination)
{
    StretchImage(image, {C2DPoint(), image.GetSize()}, destination);
}

void CDrawSurface::DrawSurface(const IDrawSurface& surface, const C2DPoint& source, const C2DPoint& destination,
                               const C2DSize& size)
{
    // Both positions are logical coordinates of their own contexts, so the origin of the source
    // surface counts too.
    BitBlt(GetHDC(), destination.x, destination.y, size.width, size.height, surface.GetHDC(), source.x, source.y,
           SRCCOPY);
}

void CDrawSurface::DrawText(const char* text, const C2DPoint& position)
{
    // GDI's text functions do not maintain an alpha channel, so a 32-bit bitmap goes through the
    // renderer instead.
    if (const HBITMAP target = GetAlphaTarget())
    {
        CTextOnBitmapRenderer(GetHDC(), target).DrawText(text, position);
    }
    else
    {
        DrawTextAtPoint(GetHDC(), text, position);
    }
}

void CDrawSurface::DrawText(const char* text, const C2DRectangle& area, const CTextFormat& format)
{
    if (const HBITMAP target = GetAlphaTarget())
    {
        CTextOnBitmapRenderer(GetHDC(), target).DrawText(text, area, format);
    }
    else
    {
        DrawTextInRectangle(GetHDC(), text, area, format);
    }
}

void CDrawSurface::SetFont(const IFont& font)
{
    // Selecting the font that is already there is not free on every driver.
    if (const HFONT handle = font.GetHandle(); handle && GetCurrentObject(GetHDC(), OBJ_FONT) != handle)
    {
        SelectObject(GetHDC(), handle);
    }
}

void CDrawSurface::SetTransparent(bool transparent)
{
    SetBkMode(GetHDC(), transparent ? TRANSPARENT : OPAQUE);
}

C2DSize CDrawSurface::MeasureText(const char* text)
{
    return GetRotatedTextExtent(GetHDC(), text);
}

C2DSize CDrawSurface::MeasureText(const char* text, const CTextFormat& format, int width)
{
    return GetFormattedTextExtent(GetHDC(), text, format, width);
}

void CDrawSurface::OffsetOrigin(const C2DVector& offset)
{
    // Adds to the present origin: offsets of 10 and then 5 put it 15 further along.
    OffsetViewportOrgEx(GetHDC(), offset.x, offset.y, nullptr);
}

C2DVector CDrawSurface::GetOrigin() const
{
    POINT origin{};
    GetViewportOrgEx(GetHDC(), &origin);
    return {origin.x, origin.y};
}

C2DRectangle CDrawSurface::GetClipBox() const
{
    return GetLogicalClipBox(GetHDC());
}

void CDrawSurface::IntersectClip(const C2DRectangle& area)
{
    // This can only narrow the clip; restoring an earlier state widens it again.
    IntersectClipRect(GetHDC(), area.x, area.y, area.GetRight(), area.GetBottom());
}

void CDrawSurface::SaveState()
{
    const int level = SaveDC(GetHDC());
    // SaveDC returns 0 on failure. Nothing is counted then, and the pen is not pushed.
    if (level == 0)
    {
        return;
    }
    // If the lender had saved twice, the first save here returns 3 and the next 4. Restores then
    // go to 4 and 3, and stop with `ownSaves` at 0 before they reach the lender's levels.
    savedLevel = level;
    ++ownSaves;
    if (pen)
    {
        pen->PushPen();
    }
}

void CDrawSurface::RestoreState()
{
    if (ownSaves == 0)
    {
        return;
    }
    // A positive level is absolute, so this also discards saves that other code made above it on
    // the same context and left open.
    RestoreDC(GetHDC(), savedLevel);
    --savedLevel;
    --ownSaves;
    if (pen)
    {
        pen->PopPen();
    }
}

CPen& CDrawSurface::GetPen()
{
    // Created on demand, so a surface that only fills or copies never has one.
    return pen ? *pen : pen.emplace(GetHDC());
}

HBITMAP CDrawSurface::GetAlphaTarget() const
{
    const IBitmap* const bitmap = GetBitmap();
    // Null covers both a surface without a bitmap and a bitmap of another depth, so callers need a
    // single test.
    return bitmap && bitmap->GetBitDepth() == alphaBitDepth ? bitmap->GetHandle() : nullptr;
}

void CDrawSurface::Stretch(HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination)
{
    if (const HBITMAP target = GetAlphaTarget())
    {
        BlitStretchWithAlpha(GetHDC(), target, bitmap, source, destination);
    }
    else
    {
        BlitStretch(GetHDC(), bitmap, source, destination);
    }
}

/// The context may live on, so nothing in it, saved or selected, may refer to an object that dies here. What its lender
/// saved before refers to none of them.
void CDrawSurface::LeaveContext()
{
    while (ownSaves > 0)
    {
        // The qualified name bypasses virtual dispatch, so the unwinding always uses the counters
        // of this class.
        CDrawSurface::RestoreState();
    }
    // Goes after the unwinding, because a saved state may still refer to the pen. The brush is
    // only passed to FillRect and never selected here, so its place in the order is free.
    pen.reset();
    brush.reset();
}

} // namespace Nuvrel::Graphics
