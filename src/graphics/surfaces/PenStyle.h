#pragma once

namespace Nuvrel::Graphics
{

/// The dash pattern of lines drawn with whole coordinates, by GDI or on a DIB section. Anti-aliased lines are always
/// solid.
enum class EPenStyle
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4
};

} // namespace Nuvrel::Graphics
