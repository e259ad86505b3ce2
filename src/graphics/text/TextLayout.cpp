#include "graphics/text/TextLayout.h"

#include "foundation/text/TextUtilities.h"
#include "graphics/gdi/Conversions.h"
#include "graphics/text/LogicalFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nuvrel::Graphics
{

namespace
{

/// A line of text before it is turned, and the angle that turns it.
struct CRotatedLine
{
    C2DSize size;
    double sine;
    double cosine;

    /// The sum of the given shares of the width and the height.
    int Mix(double ofWidth, double ofHeight) const
    {
        return Core::RoundToInt(size.width * ofWidth + size.height * ofHeight);
    }
};

CRotatedLine MeasureLine(HDC context, const char* text)
{
    constexpr double radiansPerDegree = std::numbers::pi / 180.0;
    SIZE extent{};
    if (text)
    {
        GetTextExtentPoint32A(context, text, Core::SafeStrLen(text), &extent);
    }
    const double angle = GetSelectedEscapement(context) * radiansPerDegree;
    return {{extent.cx, extent.cy}, std::sin(angle), std::cos(angle)};
}

bool IsRotated(HDC context)
{
    return GetSelectedEscapement(context) != 0.0f;
}

UINT GetAlignmentFlag(ETextAlignment alignment, UINT center, UINT end)
{
    switch (alignment)
    {
    case ETextAlignment::Center:
        return center;
    case ETextAlignment::End:
        return end;
    default:
        return 0;
    }
}

} // namespace

UINT GetTextFlags(const CTextFormat& format)
{
    return (format.singleLine ? DT_SINGLELINE : 0) | (format.wordBreak ? DT_WORDBREAK : 0) |
           GetAlignmentFlag(format.verticalAlignment, DT_VCENTER, DT_BOTTOM) |
           GetAlignmentFlag(format.horizontalAlignment, DT_CENTER, DT_RIGHT);
}

C2DSize GetRotatedTextExtent(HDC context, const char* text)
{
    const CRotatedLine line = MeasureLine(context, text);
    const double sine = std::abs(line.sine);
    const double cosine = std::abs(line.cosine);
    return {line.Mix(cosine, sine), line.Mix(sine, cosine)};
}

C2DSize GetFormattedTextExtent(HDC context, const char* text, const CTextFormat& format, int width)
{
    if (!text || format.singleLine || IsRotated(context))
    {
        return GetRotatedTextExtent(context, text);
    }
    RECT bounds{0, 0, width, 0};
    DrawTextA(context, text, Core::SafeStrLen(text), &bounds, GetTextFlags(format) | DT_CALCRECT);
    return {bounds.right, bounds.bottom};
}

C2DVector GetRotatedTextPivot(HDC context, const char* text)
{
    // Each side of the line that points left or up from the pivot pushes the pivot into the box.
    const CRotatedLine line = MeasureLine(context, text);
    const double backwards = std::max(-line.cosine, 0.0);
    const double rising = std::max(line.sine, 0.0);
    const double falling = std::max(-line.sine, 0.0);
    return {line.Mix(backwards, falling), line.Mix(rising, backwards)};
}

void DrawTextAtPoint(HDC context, const char* text, const C2DPoint& pivot)
{
    if (text)
    {
        TextOutA(context, pivot.x, pivot.y, text, Core::SafeStrLen(text));
    }
}

void DrawTextInRectangle(HDC context, const char* text, const C2DRectangle& area, const CTextFormat& format)
{
    if (IsRotated(context))
    {
        DrawTextAtPoint(context, text, area.GetOrigin() + GetRotatedTextPivot(context, text));
    }
    else if (text)
    {
        RECT bounds = ToNativeRect(area);
        DrawTextA(context, text, Core::SafeStrLen(text), &bounds, GetTextFlags(format));
    }
}

} // namespace Nuvrel::Graphics
