/*
 * Turns a float into a usable opacity, then into a constant alpha.
 */
#include "gui/objects/Opacity.h"

#include "foundation/numeric/Saturate.h"
#include "graphics/RGBColor.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::GUI
{

float ClampOpacity(float opacity)
{
    // Clamping alone would let NaN through unchanged.
    return std::isnan(opacity) ? 1.0f : std::clamp(opacity, 0.0f, 1.0f);
}

int OpacityToAlpha(float opacity)
{
    return Core::RoundToInt(ClampOpacity(opacity) * Graphics::maxLevel);
}

} // namespace Nuvrel::GUI
