#pragma once

#include "gui/cursors/Cursor.h"
#include "skinui/factory/SkinBuildContext.h"

#include <memory>

namespace Nuvrel::AppEngine
{

/// The cursor that an element's "cursor" names: a file, or "system::" and one of the system's.
/// Null without the attribute, and with a warning if there is no such cursor.
[[nodiscard]] std::unique_ptr<GUI::ICursor> ReadCursorAttribute(const CSkinBuildContext& context,
                                                                const Containers::IConstNamedAttributes& attributes);

} // namespace Nuvrel::AppEngine
