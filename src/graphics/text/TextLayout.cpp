#include "graphics/text/TextLayout.h"

#include "foundation/text/TextUtilities.h"
#include "graphics/gdi/Conversions.h"
#include "graphics/text/LineInk.h"
#include "graphics/text/LogicalFont.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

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

int GetAdvance(HDC context, std::string_view text)
{
    return static_cast<int>(GetTextAdvances(context, text).cx);
}

/// How far a line that is not turned reaches across: from its pen to the end of its ink, or of its advances where it
/// has no ink. Spaces after the last ink keep their width. Empty for a null text.
///
/// The advances of the whole line are asked for only where the ink does not tell, since the system takes time in
/// proportion to the line for them.
CInkSpan GetUprightReach(HDC context, const char* text)
{
    if (!text)
    {
        return {};
    }
    const std::string_view line(text);
    const std::size_t lastInk = line.find_last_not_of(' ');
    if (lastInk == line.npos)
    {
        return {0, GetAdvance(context, line)};
    }
    const std::string_view inked = line.substr(0, lastInk + 1);
    const int spacesAfter = GetAdvance(context, line.substr(inked.size()));
    const std::optional<CInkSpan> ink = FindLineInk(context, inked);
    const CInkSpan reach = ink ? *ink : CInkSpan{0, GetAdvance(context, inked)};
    return {std::min(reach.left, 0), reach.right + spacesAfter};
}

/// The height of a line that is not turned: that of its font, which every glyph has, so the first tells.
int GetUprightHeight(HDC context, const char* text)
{
    return text ? static_cast<int>(GetTextAdvances(context, std::string_view(text).substr(0, 1)).cy) : 0;
}

CRotatedLine MeasureLine(HDC context, const char* text)
{
    constexpr double radiansPerDegree = std::numbers::pi / 180.0;
    const SIZE extent = text ? GetTextAdvances(context, text) : SIZE{};
    const double angle = GetSelectedEscapement(context) * radiansPerDegree;
    return {{extent.cx, extent.cy}, std::sin(angle), std::cos(angle)};
}

bool IsRotated(HDC context)
{
    return GetSelectedEscapement(context) != 0.0f;
}

/// What stands for an alignment: nothing for the start, and the given values for the centre and the end.
template <class Value>
Value PickByAlignment(ETextAlignment alignment, Value center, Value end)
{
    switch (alignment)
    {
    case ETextAlignment::Center:
        return center;
    case ETextAlignment::End:
        return end;
    default:
        return Value{};
    }
}

/// How far a box that is short of its area by the given amount moves in from its start. GDI's rounding.
int GetAlignmentShare(ETextAlignment alignment, int shortfall)
{
    return PickByAlignment(alignment, shortfall / 2, shortfall);
}

} // namespace

UINT GetTextFlags(const CTextFormat& format)
{
    return DT_NOPREFIX | (format.singleLine ? DT_SINGLELINE : 0) | (format.wordBreak ? DT_WORDBREAK : 0) |
           PickByAlignment<UINT>(format.verticalAlignment, DT_VCENTER, DT_BOTTOM) |
           PickByAlignment<UINT>(format.horizontalAlignment, DT_CENTER, DT_RIGHT);
}

C2DSize GetRotatedTextExtent(HDC context, const char* text)
{
    if (!IsRotated(context))
    {
        const CInkSpan reach = GetUprightReach(context, text);
        return {reach.right - reach.left, GetUprightHeight(context, text)};
    }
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
    if (!IsRotated(context))
    {
        return {-GetUprightReach(context, text).left, 0};
    }
    const CRotatedLine line = MeasureLine(context, text);
    // Each side of the line that points left or up from the pivot pushes the pivot into the box.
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
    if (!text)
    {
        return;
    }
    if (IsRotated(context))
    {
        DrawTextAtPoint(context, text, area.GetOrigin() + GetRotatedTextPivot(context, text));
    }
    else if (format.singleLine)
    {
        // Placed by its measured box rather than by its advances, so that a box of the measured size holds all of it.
        const C2DSize box = GetRotatedTextExtent(context, text);
        const C2DPoint pen(area.x + GetAlignmentShare(format.horizontalAlignment, area.width - box.width) +
                               GetRotatedTextPivot(context, text).x,
                           area.y + GetAlignmentShare(format.verticalAlignment, area.height - box.height));
        const RECT clip = ToNativeRect(area);
        ExtTextOutA(context, pen.x, pen.y, ETO_CLIPPED, &clip, text, Core::SafeStrLen(text), nullptr);
    }
    else
    {
        RECT bounds = ToNativeRect(area);
        DrawTextA(context, text, Core::SafeStrLen(text), &bounds, GetTextFlags(format));
    }
}

} // namespace Nuvrel::Graphics
