#pragma once

#include "skinui/attributes/Element.h"
#include "skinui/window/SkinWindow.h"

/// \file
/// SKIN, the root of a skin file, which stands for the skin window itself.

namespace Nuvrel::AppEngine
{

inline constexpr const char* SkinRootName = "SKIN";

/// Whether a screen could show a skin of this size. Negative sides are refused too.
[[nodiscard]] bool IsShowableSkinSize(const Core::C2DSize& size);

/// What the report says of a size that is not showable.
[[nodiscard]] Core::CCharString DescribeUnshowableSkinSize(const Core::C2DSize& size);

/// For the first pass: notes the action that the element names as used.
void PreParseSkinRoot(const CElement& element);

/// Gives the window its description, background, size, opacity and right-click action, publishes "window.opacity" and
/// "window.loaded", and sets the scope up for the content. Returns the root of all cells, which is not yet laid out.
Layout::IGroupLayoutCell& BuildSkinRoot(const CElement& element, ISkinWindow& window);

} // namespace Nuvrel::AppEngine
