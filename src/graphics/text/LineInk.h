#pragma once

#include "foundation/system/windows/Win32.h"

#include <optional>
#include <string_view>

// Where the ink of a line of text lies, across, from the point where its pen starts, with the font that is selected
// into a context.
//
// The advances that GDI reports need not be those it draws with: glyphs overhang them, and under Wine a line of a few
// dozen letters can be drawn a score of pixels wider or narrower than it measures. So the ink is found by drawing.

namespace Nuvrel::Graphics
{

struct CInkSpan
{
    int left = 0;
    int right = 0;

    bool operator==(const CInkSpan&) const = default;
};

/// The advances of a text as the system reports them.
SIZE GetTextAdvances(HDC context, std::string_view text);

/// The ink of a line as it is drawn at a point; null when it leaves none, as a line of spaces.
///
/// A short line is drawn whole. A long one costs by its ends and not by its length: only its first and last glyphs
/// are drawn, since nothing between them can reach further, and the way from its start to its last glyphs is the sum
/// of the advances that each of its glyphs is drawn with, each learnt once for each font by drawing it. A glyph is a
/// byte, or two where the font's character set has a code page of East Asia; a long line whose bytes that code page
/// does not read as its characters is drawn whole, as the system reads it in its own way. For a long line whose first
/// or last glyphs leave no ink, the span runs to its pen or to the end of its advances on that side.
///
/// What is found is kept for the whole process, within a bound on the memory that it takes; of a line measured by its
/// ends, only what its ends and its glyphs teach. Any thread may ask.
std::optional<CInkSpan> FindLineInk(HDC context, std::string_view line);

/// The ink of a line found by drawing all of it, on a picture as wide as the line and nothing kept. As FindLineInk
/// answers, at a cost in proportion to the line.
std::optional<CInkSpan> DrawWholeLineToFindInk(HDC context, std::string_view line);

} // namespace Nuvrel::Graphics
