#pragma once

#include "graphics/RGBColor.h"

namespace Nuvrel::GUI
{

/// What a colour of the user's theme is wanted for.
enum class ESystemColor
{
    WindowText,
    WindowBackground,
    TextBackground ///< The same colour as the window's background.
};

/// Black for a kind that does not exist.
Graphics::CRGBColor GetSystemColor(ESystemColor kind);

} // namespace Nuvrel::GUI
