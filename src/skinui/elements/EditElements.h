#pragma once

#include "skinui/factory/SkinElement.h"

namespace Nuvrel::AppEngine
{

/// TEXT_FIELD, TEXT_EDIT_BOX and PARAM_TEXT_EDIT_BOX, in which the user edits a string or a value, and TOOLTIP and
/// PARAM_TOOLTIP, which explain the widget of the element around them.
[[nodiscard]] SkinElementFamily GetEditElements();

} // namespace Nuvrel::AppEngine
