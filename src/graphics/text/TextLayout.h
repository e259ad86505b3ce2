#pragma once

#include "foundation/system/windows/Win32.h"
#include "graphics/Geometry.h"
#include "graphics/text/TextFormat.h"

// GDI's text output, taught about rotated fonts and about the ink of a line. All of it uses the font that is selected
// into the context, and a null text draws nothing and measures 0 by 0.
//
// A line that is not turned is measured as it is drawn: from its pen, or from its ink where a glyph overhangs to the
// left, to the end of its ink (and of any spaces after it). Drawn in a rectangle of that size, it loses no pixel
// whatever its alignment, and the rectangle is no wider than what it shows.

namespace Nuvrel::Graphics
{

/// A format as the flags of DrawTextA. A text is shown as it stands, wrapped or not: an "&" is an "&", never the mark
/// of a key to underline, since no text that a surface draws answers a key, and texts hold the names that users give.
UINT GetTextFlags(const CTextFormat& format);

/// The size of the bounding box of one line. Measuring a new line of a font draws its ends once (FindLineInk).
C2DSize GetRotatedTextExtent(HDC context, const char* text);

/// The size of a text laid out within a width. A rotated text is never wrapped.
C2DSize GetFormattedTextExtent(HDC context, const char* text, const CTextFormat& format, int width);

/// The way from the top left corner of a line's bounding box to the point that the line turns around.
C2DVector GetRotatedTextPivot(HDC context, const char* text);

void DrawTextAtPoint(HDC context, const char* text, const C2DPoint& pivot);

/// A rotated text ignores the format: its bounding box starts at the corner of the area. A single line is aligned by
/// its bounding box, and cut at the edges of the area.
void DrawTextInRectangle(HDC context, const char* text, const C2DRectangle& area, const CTextFormat& format);

} // namespace Nuvrel::Graphics
