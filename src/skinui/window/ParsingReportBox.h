#pragma once

#include "foundation/log/MemMessageLog.h"
#include "gui/objects/Object.h"

namespace Nuvrel::AppEngine
{

/// Shows what `ComposeSkinParsingReport` makes of the log, if anything, in a modal message box. The box belongs to the
/// window that owns the pop-ups of `owner`, if one is given.
void ShowSkinParsingReport(CoreUtilities::CMemMessageLog& log, const GUI::IObject* owner, bool showWarnings,
                           bool showInformation);

} // namespace Nuvrel::AppEngine
