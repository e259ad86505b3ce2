#include "graphics/text/TextLayout.h"

#include "foundation/text/TextUtilities.h"
#include "graphics/gdi/Conversions.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/raster/DIBView.h"
#include "graphics/text/LogicalFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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

/// Where the ink of a line lies, across, from the point where its pen starts.
///
/// The advances that GDI reports need not be those it draws with: glyphs overhang them, and some fonts are drawn
/// narrower or wider than they measure. So a line is measured by drawing it once, and the answer is kept.
struct CInkSpan
{
    int left = 0;
    int right = 0;
};

/// One entry for each font and text, for the whole process.
///
/// Not one for each thread: an object of a thread's own that has a destructor keeps the library loaded until that
/// thread ends, and a host's threads outlive the plug-in.
struct CInkCache
{
    std::mutex lock;
    std::unordered_map<std::string, CInkSpan> entries;
};

CInkCache& GetInkCache()
{
    static CInkCache cache;
    return cache;
}

std::string GetInkKey(HDC context, std::string_view text)
{
    LOGFONTA font{};
    GetObjectA(GetCurrentObject(context, OBJ_FONT), sizeof(font), &font);
    std::string key(reinterpret_cast<const char*>(&font), sizeof(font));
    key.append(text);
    return key;
}

bool IsInked(const CDIB24BGRIterator::Pixel& pixel)
{
    return pixel.red != 0 || pixel.green != 0 || pixel.blue != 0;
}

/// Null when the line leaves no ink, as a line of spaces. The line is drawn white on black, with the default alignment
/// of text, as every surface draws it.
std::optional<CInkSpan> DrawToFindInk(HDC context, const char* text, const SIZE& extent)
{
    // Room for ink far wider than the advances, on either side of them.
    const int margin = 2 * extent.cy + 4;
    const C2DSize size(2 * extent.cx + 2 * margin, 2 * extent.cy);
    const TGdiObject<HBITMAP> bitmap = CreateDIBSectionOfSize(size, CDIB24BGRIterator::bitDepth);
    const DeviceContext probe = CreateMemoryContext(bitmap.get(), context);
    if (!probe)
    {
        return std::nullopt;
    }
    SelectObject(probe.get(), GetCurrentObject(context, OBJ_FONT));
    SetBkMode(probe.get(), TRANSPARENT);
    SetTextColor(probe.get(), RGB(maxLevel, maxLevel, maxLevel));
    TextOutA(probe.get(), margin, extent.cy / 2, text, Core::SafeStrLen(text));
    GdiFlush();

    // Only the columns outside the ink found so far are looked at.
    const TDIBView<CDIB24BGRIterator> view(bitmap.get());
    int left = size.width;
    int right = 0;
    for (int y = 0; y < size.height; ++y)
    {
        const auto row = view.GetRow(y);
        const auto inked = [&](int x) { return IsInked(row[static_cast<std::size_t>(x)]); };
        int x = 0;
        while (x < left && !inked(x))
        {
            ++x;
        }
        left = x;
        x = size.width;
        while (x > right && !inked(x - 1))
        {
            --x;
        }
        right = x;
    }
    if (left >= right)
    {
        return std::nullopt;
    }
    return CInkSpan{left - margin, right - margin};
}

/// How far a line reaches across: from its pen to the end of its ink, or of its advances where it has no ink.
/// Spaces after the last ink keep their width.
CInkSpan GetLineReach(HDC context, const char* text, const SIZE& extent)
{
    const std::string_view line(text ? text : "");
    const std::size_t lastInk = line.find_last_not_of(' ');
    if (lastInk == line.npos)
    {
        return {0, static_cast<int>(extent.cx)};
    }

    CInkCache& shared = GetInkCache();
    const std::lock_guard guard(shared.lock);
    auto& cache = shared.entries;
    std::string key = GetInkKey(context, line);
    auto found = cache.find(key);
    if (found == cache.end())
    {
        // The texts of a window are few; a cache that outgrows them is refilled from scratch.
        constexpr std::size_t maximumEntries = 1024;
        if (cache.size() >= maximumEntries)
        {
            cache.clear();
        }
        const CInkSpan ink = DrawToFindInk(context, text, extent).value_or(CInkSpan{0, static_cast<int>(extent.cx)});
        found = cache.emplace(std::move(key), ink).first;
    }

    CInkSpan reach{std::min(found->second.left, 0), found->second.right};
    if (lastInk + 1 < line.size())
    {
        SIZE inked{};
        GetTextExtentPoint32A(context, text, static_cast<int>(lastInk + 1), &inked);
        reach.right += static_cast<int>(extent.cx - inked.cx);
    }
    return reach;
}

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

/// The reach of a line that is not turned; it is empty for a null text.
CInkSpan GetUprightReach(HDC context, const char* text, const C2DSize& extent)
{
    if (!text)
    {
        return {};
    }
    return GetLineReach(context, text, SIZE{extent.width, extent.height});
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
    return (format.singleLine ? DT_SINGLELINE : 0) | (format.wordBreak ? DT_WORDBREAK : 0) |
           PickByAlignment<UINT>(format.verticalAlignment, DT_VCENTER, DT_BOTTOM) |
           PickByAlignment<UINT>(format.horizontalAlignment, DT_CENTER, DT_RIGHT);
}

C2DSize GetRotatedTextExtent(HDC context, const char* text)
{
    const CRotatedLine line = MeasureLine(context, text);
    if (!IsRotated(context))
    {
        const CInkSpan reach = GetUprightReach(context, text, line.size);
        return {reach.right - reach.left, line.size.height};
    }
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
    const CRotatedLine line = MeasureLine(context, text);
    if (!IsRotated(context))
    {
        return {-GetUprightReach(context, text, line.size).left, 0};
    }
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
