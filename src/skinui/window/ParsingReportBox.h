#pragma once

#include "foundation/log/MemMessageLog.h"
#include "foundation/system/windows/Win32.h"

namespace Nuvrel::AppEngine
{

/// Shows what `ComposeSkinParsingReport` makes of the log, if anything, in a modal message box. The owner may be null.
void ShowSkinParsingReport(CoreUtilities::CMemMessageLog& log, HWND owner, bool showWarnings, bool showInformation);

} // namespace Nuvrel::AppEngine
