/*
 * Asks Windows for the colour on each call and keeps no copy, so a caller sees a theme change only
 * by asking again.
 */
#include "gui/resources/SystemColors.h"

#include "graphics/gdi/Conversions.h"

namespace Nuvrel::GUI
{

Graphics::CRGBColor GetSystemColor(ESystemColor kind)
{
    switch (kind)
    {
    case ESystemColor::WindowText:
        return Graphics::FromColorRef(GetSysColor(COLOR_WINDOWTEXT));
    case ESystemColor::WindowBackground:
    case ESystemColor::TextBackground:
        return Graphics::FromColorRef(GetSysColor(COLOR_WINDOW));
    }
    return {};
}

} // namespace Nuvrel::GUI
