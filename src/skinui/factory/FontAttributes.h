#pragma once

#include "foundation/containers/NamedAttributes.h"
#include "graphics/text/SharedFont.h"

#include <memory>

namespace Nuvrel::AppEngine
{

/// The font of a skin that names none: the system's for user interfaces, neither bold nor underlined.
[[nodiscard]] std::unique_ptr<Graphics::CSharedFont> MakeDefaultSkinFont();

/// The font of the system's tooltips. It takes a temporary window to find that out, so keep the result.
[[nodiscard]] std::unique_ptr<Graphics::CSharedFont> MakeDefaultTooltipFont();

/// Changes what an element's "font_*" and "text_decoration" attributes name, and leaves the rest.
///
/// A size with "%" is a share of the present one, and one with a sign is added to it.
void ApplyFontAttributes(Graphics::IFontDescription& font, const Containers::IConstNamedAttributes& attributes);

} // namespace Nuvrel::AppEngine
