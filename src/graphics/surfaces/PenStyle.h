#pragma once

namespace Nuvrel::Graphics
{

/// The dash pattern of the lines that GDI draws. Anti-aliased lines, and lines on a DIB section, are always solid.
enum class EPenStyle
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4
};

} // namespace Nuvrel::Graphics
