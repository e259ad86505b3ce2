#include "graphics/surfaces/Pen.h"

#include "graphics/gdi/Conversions.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/raster/PixelFormats.h"
#include "graphics/raster/Rasteriser.h"

namespace Nuvrel::Graphics
{

namespace
{

/// Writes pixels through GDI, one call at a time.
struct CContextTarget
{
    HDC context;
    CRGBColor color;

    void Set(int x, int y) const { SetPixel(context, x, y, ToColorRef(color)); }

    void Blend(int x, int y, int weight) const
    {
        using Format = CDIB24BGRIterator;
        const Format::Pixel behind = Format::Encode(FromColorRef(GetPixel(context, x, y)));
        SetPixel(context, x, y, ToColorRef(Format::Decode(Format::Blend(behind, Format::Encode(color), weight))));
    }
};

TRasteriser<CContextTarget> CreateRasteriser(HDC context, const CRGBColor& color)
{
    return {{context, color}, GetLogicalClipBox(context), C2DVector()};
}

/// The values of EPenStyle are GDI's own. Any other style is solid.
UINT ToKnownStyle(UINT style)
{
    return style <= PS_DASHDOTDOT ? style : PS_SOLID;
}

} // namespace

CPen::CPen(HDC context) : context(context), originalPen(GetCurrentObject(context, OBJ_PEN)) {}

CPen::~CPen()
{
    // The context may live on, and a pen that it still holds could not be freed.
    SelectObject(context, originalPen);
    while (!saved.empty())
    {
        PopPen();
    }
    PopPen();
}

void CPen::SetColor(const CRGBColor& color)
{
    const LOGPEN selected = ReadSelectedPen();
    if (selected.lopnColor != ToColorRef(color))
    {
        SelectNewPen(selected.lopnStyle, ToColorRef(color));
    }
}

void CPen::SetStyle(EPenStyle style)
{
    const LOGPEN selected = ReadSelectedPen();
    const UINT wanted = ToKnownStyle(static_cast<UINT>(style));
    if (selected.lopnStyle != wanted)
    {
        SelectNewPen(wanted, selected.lopnColor);
    }
}

CRGBColor CPen::GetColor() const
{
    return FromColorRef(ReadSelectedPen().lopnColor);
}

EPenStyle CPen::GetStyle() const
{
    return static_cast<EPenStyle>(ReadSelectedPen().lopnStyle);
}

void CPen::PushPen()
{
    saved.push_back(current);
}

void CPen::PopPen()
{
    // With nothing saved, the state that was restored is older than any pen of this object.
    COwnPen restored;
    if (!saved.empty())
    {
        restored = saved.back();
        saved.pop_back();
    }
    if (current.handle && current.handle != restored.handle)
    {
        DeleteObject(current.handle);
    }
    current = restored;
}

void CPen::DrawPolyline(std::span<const C2DFloatPoint> points)
{
    CreateRasteriser(context, GetColor()).DrawPolyline(points);
}

void CPen::DrawPolyline(std::span<const C2DPoint> points)
{
    static_assert(sizeof(C2DPoint) == sizeof(POINT));
    Polyline(context, reinterpret_cast<const POINT*>(points.data()), static_cast<int>(points.size()));
}

void CPen::DrawPoints(std::span<const C2DFloatPoint> points)
{
    CreateRasteriser(context, GetColor()).DrawPoints(points);
}

void CPen::DrawPoints(std::span<const C2DPoint> points)
{
    // GDI leaves out the last pixel of a line, so a line of length 1 is its first pixel.
    for (const C2DPoint& point : points)
    {
        MoveToEx(context, point.x, point.y, nullptr);
        LineTo(context, point.x, Core::SaturatingAdd(point.y, 1));
    }
}

void CPen::DrawRectangle(const C2DRectangle& area)
{
    const CScopedSelection noFill(context, GetStockObject(HOLLOW_BRUSH));
    Rectangle(context, area.x, area.y, area.GetRight(), area.GetBottom());
}

LOGPEN CPen::ReadSelectedPen() const
{
    // A pen is never changed, and one of this object's own lives as long as it is the current one.
    const HGDIOBJ pen = GetCurrentObject(context, OBJ_PEN);
    if (current.handle && pen == current.handle)
    {
        return current.look;
    }
    LOGPEN look{};
    if (!GetObjectA(pen, sizeof look, &look))
    {
        return {};
    }
    look.lopnStyle = ToKnownStyle(look.lopnStyle);
    return look;
}

void CPen::SelectNewPen(UINT style, COLORREF color)
{
    constexpr int width = 1;
    LOGPEN look{ToKnownStyle(style), {width, 0}, color};
    const HPEN made = CreatePenIndirect(&look);
    if (!made)
    {
        return;
    }
    SelectObject(context, made);
    // The pen on top of the saved states is selected again by the next restore.
    const HPEN previous = current.handle;
    current = {made, look};
    if (previous && (saved.empty() || saved.back().handle != previous))
    {
        DeleteObject(previous);
    }
}

} // namespace Nuvrel::Graphics
