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
    LeaveContext();
}

HDC CDrawSurface::GetHDC() const
{
    selected.Forget();
    ++clipChanges;
    return Context();
}

HDC CDrawSurface::DetachHDC()
{
    LeaveContext();
    return context.release();
}

void CDrawSurface::SetColor(const CRGBColor& color)
{
    GetPen().SetColor(color);
    SetTextColor(Context(), ToColorRef(color));
}

void CDrawSurface::SetPenStyle(EPenStyle style)
{
    GetPen().SetStyle(style);
}

void CDrawSurface::DrawLine(const C2DFloatPoint& from, const C2DFloatPoint& to)
{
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
    if (!brush || color != brushColor)
    {
        brush.reset(CreateSolidBrush(ToColorRef(color)));
        brushColor = color;
    }
    SetBkColor(Context(), ToColorRef(color));
}

void CDrawSurface::FillRectangle(const C2DRectangle& area)
{
    if (brush)
    {
        const RECT bounds = ToNativeRect(area);
        FillRect(Context(), &bounds, brush.get());
    }
}

void CDrawSurface::DrawImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                             const C2DSize& size)
{
    BlitCopy(Context(), image.GetHandle(), source, {destination, size});
}

void CDrawSurface::BlendImage(const IImage& image, const C2DPoint& source, const C2DPoint& destination,
                              const C2DSize& size, int opacity)
{
    BlitBlend(Context(), image.GetHandle(), {source, size}, {destination, size}, opacity);
}

void CDrawSurface::StretchImage(const IImage& image, const C2DRectangle& source, const C2DRectangle& destination)
{
    Stretch(image.GetHandle(), source, destination);
}

void CDrawSurface::DrawBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                              const C2DSize& size)
{
    BlitCopy(Context(), bitmap.GetHandle(), source, {destination, size});
}

void CDrawSurface::BlendBitmap(const IBitmap& bitmap, const C2DPoint& source, const C2DPoint& destination,
                               const C2DSize& size, int opacity)
{
    BlitBlend(Context(), bitmap.GetHandle(), {source, size}, {destination, size}, opacity);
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
    BitBlt(Context(), destination.x, destination.y, size.width, size.height, surface.GetHDC(), source.x, source.y,
           SRCCOPY);
}

void CDrawSurface::DrawText(const char* text, const C2DPoint& position)
{
    if (const HBITMAP target = GetAlphaTarget())
    {
        CTextOnBitmapRenderer(Context(), target).DrawText(text, position);
    }
    else
    {
        DrawTextAtPoint(Context(), text, position);
    }
}

void CDrawSurface::DrawText(const char* text, const C2DRectangle& area, const CTextFormat& format)
{
    if (const HBITMAP target = GetAlphaTarget())
    {
        CTextOnBitmapRenderer(Context(), target).DrawText(text, area, format);
    }
    else
    {
        DrawTextInRectangle(Context(), text, area, format);
    }
}

void CDrawSurface::SetFont(const IFont& font)
{
    // Selecting the font that is already there is not free on every driver.
    if (const HFONT handle = font.GetHandle())
    {
        Select(selected.font, OBJ_FONT, handle);
    }
}

void CDrawSurface::SetTransparent(bool transparent)
{
    SetBkMode(Context(), transparent ? TRANSPARENT : OPAQUE);
}

C2DSize CDrawSurface::MeasureText(const char* text)
{
    return GetRotatedTextExtent(Context(), text);
}

C2DSize CDrawSurface::MeasureText(const char* text, const CTextFormat& format, int width)
{
    return GetFormattedTextExtent(Context(), text, format, width);
}

void CDrawSurface::OffsetOrigin(const C2DVector& offset)
{
    OffsetViewportOrgEx(Context(), offset.x, offset.y, nullptr);
}

C2DVector CDrawSurface::GetOrigin() const
{
    POINT origin{};
    GetViewportOrgEx(Context(), &origin);
    return {origin.x, origin.y};
}

C2DRectangle CDrawSurface::GetClipBox() const
{
    return GetLogicalClipBox(Context());
}

void CDrawSurface::IntersectClip(const C2DRectangle& area)
{
    IntersectClipRect(Context(), area.x, area.y, area.GetRight(), area.GetBottom());
    ++clipChanges;
}

void CDrawSurface::SaveState()
{
    savedStates.push_back(ReadContext(Context()));
    if (pen)
    {
        pen->PushPen();
    }
}

void CDrawSurface::RestoreState()
{
    if (savedStates.empty())
    {
        return;
    }
    WriteContext(Context(), savedStates.back());
    // A clip that has not changed since the save is still the one saved.
    if (savedStates.back().clipChanges != clipChanges)
    {
        SelectClipRgn(Context(), savedStates.back().clip.get());
        ++clipChanges;
    }
    if (savedStates.back().clip)
    {
        spareClips.push_back(std::move(savedStates.back().clip));
    }
    savedStates.pop_back();
    if (pen)
    {
        pen->PopPen();
    }
}

CDrawSurface::CSavedContext CDrawSurface::ReadContext(HDC context)
{
    CSavedContext state;
    state.pen = GetSelected(selected.pen, OBJ_PEN);
    state.brush = GetSelected(selected.brush, OBJ_BRUSH);
    state.font = GetSelected(selected.font, OBJ_FONT);
    state.textColor = GetTextColor(context);
    state.backgroundColor = GetBkColor(context);
    state.backgroundMode = GetBkMode(context);
    state.drawMode = GetROP2(context);
    state.stretchMode = GetStretchBltMode(context);
    state.fillMode = GetPolyFillMode(context);
    state.textAlign = GetTextAlign(context);
    state.mapMode = GetMapMode(context);
    state.graphicsMode = GetGraphicsMode(context);
    // The compatible mode refuses any transform but the identity.
    if (state.graphicsMode == GM_ADVANCED)
    {
        GetWorldTransform(context, &state.transform);
    }
    else
    {
        state.transform = {1, 0, 0, 1, 0, 0};
    }
    GetViewportOrgEx(context, &state.viewportOrigin);
    GetWindowOrgEx(context, &state.windowOrigin);
    GetBrushOrgEx(context, &state.brushOrigin);

    constexpr int hasClip = 1;
    if (spareClips.empty())
    {
        state.clip.reset(CreateRectRgn(0, 0, 0, 0));
    }
    else
    {
        state.clip = std::move(spareClips.back());
        spareClips.pop_back();
    }
    if (state.clip && GetClipRgn(context, state.clip.get()) != hasClip)
    {
        spareClips.push_back(std::move(state.clip));
    }
    state.clipChanges = clipChanges;
    return state;
}

void CDrawSurface::WriteContext(HDC context, const CSavedContext& state)
{
    if (state.pen)
    {
        Select(selected.pen, OBJ_PEN, state.pen);
    }
    if (state.brush)
    {
        Select(selected.brush, OBJ_BRUSH, state.brush);
    }
    if (state.font)
    {
        Select(selected.font, OBJ_FONT, state.font);
    }
    const auto setAgain = [context](auto get, auto set, auto saved) {
        if (get(context) != saved)
        {
            set(context, saved);
        }
    };
    setAgain(GetTextColor, SetTextColor, state.textColor);
    setAgain(GetBkColor, SetBkColor, state.backgroundColor);
    setAgain(GetBkMode, SetBkMode, state.backgroundMode);
    setAgain(GetROP2, SetROP2, state.drawMode);
    setAgain(GetStretchBltMode, SetStretchBltMode, state.stretchMode);
    setAgain(GetPolyFillMode, SetPolyFillMode, state.fillMode);
    setAgain(GetTextAlign, SetTextAlign, state.textAlign);
    // Extents belong to the map mode, so it comes before the origins.
    setAgain(GetMapMode, SetMapMode, state.mapMode);
    if (state.graphicsMode == GM_ADVANCED || GetGraphicsMode(context) != state.graphicsMode)
    {
        SetGraphicsMode(context, GM_ADVANCED);
        SetWorldTransform(context, &state.transform);
        SetGraphicsMode(context, state.graphicsMode);
    }
    const auto placeAgain = [context](auto get, auto set, const POINT& saved) {
        POINT current{};
        if (!get(context, &current) || current.x != saved.x || current.y != saved.y)
        {
            set(context, saved.x, saved.y, nullptr);
        }
    };
    placeAgain(GetViewportOrgEx, SetViewportOrgEx, state.viewportOrigin);
    placeAgain(GetWindowOrgEx, SetWindowOrgEx, state.windowOrigin);
    placeAgain(GetBrushOrgEx, SetBrushOrgEx, state.brushOrigin);
}

void CDrawSurface::SharePens(CPenStore& store)
{
    if (!pen)
    {
        pens = &store;
    }
}

CPen& CDrawSurface::GetPen()
{
    return pen ? *pen : pen.emplace(Context(), *pens, selected);
}

HGDIOBJ CDrawSurface::GetSelected(HGDIOBJ& known, UINT type)
{
    if (!known)
    {
        known = GetCurrentObject(Context(), type);
    }
    return known;
}

void CDrawSurface::Select(HGDIOBJ& known, UINT type, HGDIOBJ object)
{
    if (GetSelected(known, type) != object)
    {
        known = SelectObject(Context(), object) ? object : nullptr;
    }
}

HBITMAP CDrawSurface::GetAlphaTarget() const
{
    const IBitmap* const bitmap = GetBitmap();
    return bitmap && bitmap->GetBitDepth() == alphaBitDepth ? bitmap->GetHandle() : nullptr;
}

void CDrawSurface::Stretch(HBITMAP bitmap, const C2DRectangle& source, const C2DRectangle& destination)
{
    if (const HBITMAP target = GetAlphaTarget())
    {
        BlitStretchWithAlpha(Context(), target, bitmap, source, destination);
    }
    else
    {
        BlitStretch(Context(), bitmap, source, destination);
    }
}

/// The context may live on, so nothing in it, saved or selected, may refer to an object that dies here.
void CDrawSurface::LeaveContext()
{
    while (!savedStates.empty())
    {
        CDrawSurface::RestoreState();
    }
    pen.reset();
    brush.reset();
}

} // namespace Nuvrel::Graphics
