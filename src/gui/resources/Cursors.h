#pragma once

#include "gui/cursors/Cursor.h"
#include "gui/resources/CursorHandles.h"

namespace Nuvrel::GUI
{

/// A cursor that borrows the process-wide handle of its kind; null if there is none.
std::unique_ptr<CCursor> CreateSystemCursor(ECursorKind kind);

/// A cursor that owns what it loaded; null if the file is no cursor. CResourcesManager loads each file only once.
std::unique_ptr<CCursor> CreateCursorFromFile(Core::CTextView path);

} // namespace Nuvrel::GUI
