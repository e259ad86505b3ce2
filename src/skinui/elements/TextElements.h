#pragma once

#include "graphics/drawers/TextDrawer.h"
#include "skinui/elements/CellSize.h"
#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// TEXT, PARAM_TEXT and PARAM_TEXT_CONTROL: drawn texts, the last of which the user drags to change its parameter.
[[nodiscard]] SkinElementFamily GetTextElements();

/// The font and colour of the scope, and "multiline", "word_break", "text_h_align" and "text_v_align". The drawer
/// becomes transparent.
void ReadTextAttributes(const CElement& element, Graphics::CTextDrawer& drawer);

/// "width" and "height" of a drawn text: a dimension that is not given is that of the text, which the drawer then
/// follows. Without a width the text does not wrap.
[[nodiscard]] CCellSize ReadTextSize(const CElement& element, Graphics::CTextDrawer& drawer);

} // namespace Nuvrel::AppEngine
