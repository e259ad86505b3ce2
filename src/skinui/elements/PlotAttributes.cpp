/*
 * Reads what the plots have in common: the pen style of a line, and a size that goes to the
 * graphics and the cell alike.
 */
#include "skinui/elements/PlotAttributes.h"

namespace Nuvrel::AppEngine
{

using Graphics::EPenStyle;

// Solid has no keyword in the table; it is what an absent attribute gives.
EPenStyle ReadPenStyle(const CElement& element, const char* name)
{
    constexpr TKeyword<EPenStyle> penStyles[] = {{"dash", EPenStyle::Dash},
                                                 {"dot", EPenStyle::Dot},
                                                 {"dash_dot", EPenStyle::DashDot},
                                                 {"dash_dot_dot", EPenStyle::DashDotDot}};
    return element.GetKeyword(name, penStyles, EPenStyle::Solid);
}

CCellSize ReadPlotSize(const CElement& element, Graphics::I2DGraphics& graphics)
{
    const CCellSize size = ReadGivenSize(element);
    // The graphics and the returned cell size stay equal, so callers need not set it again.
    graphics.SetSize(size.size);
    return size;
}

} // namespace Nuvrel::AppEngine
