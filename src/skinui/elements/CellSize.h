#pragma once

#include "foundation/geometry/2DSize.h"
#include "skinui/attributes/Element.h"

namespace Nuvrel::AppEngine
{

/// How large the cell of a widget is, and so the widget. `CCellSize{size}` fixes both dimensions.
struct CCellSize
{
    Core::C2DSize size{};
    bool autoWidth = false;  ///< The width is that of the nested elements instead.
    bool autoHeight = false; ///< The same for the height.
    bool applySize = true;   ///< If not, the widget's own size counts in place of `size`.
};

/// `natural`, but with the element's "width" and "height" where it gives them.
[[nodiscard]] Core::C2DSize ReadSize(const CElement& element, const Core::C2DSize& natural = {});

/// For a widget without a size of its own: a dimension that the element does not give follows the nested elements.
[[nodiscard]] CCellSize ReadGivenSize(const CElement& element);

} // namespace Nuvrel::AppEngine
