/*
 * Translates colours and rectangles to and from GDI, whose RECT stores the right and bottom edges
 * instead of a size, so x 10 with width 5 becomes left 10 and right 15.
 */
#pragma once

#include "foundation/system/windows/Win32.h"
#include "graphics/Geometry.h"
#include "graphics/RGBColor.h"

namespace Nuvrel::Graphics
{

inline COLORREF ToColorRef(const CRGBColor& color)
{
    return RGB(color.red, color.green, color.blue);
}

inline CRGBColor FromColorRef(COLORREF color)
{
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

inline RECT ToNativeRect(const C2DRectangle& area)
{
    return {area.x, area.y, area.GetRight(), area.GetBottom()};
}

inline C2DRectangle FromNativeRect(const RECT& area)
{
    return C2DRectangle(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

} // namespace Nuvrel::Graphics
