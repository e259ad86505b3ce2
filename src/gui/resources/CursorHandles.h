#pragma once

#include "foundation/geometry/2DPoint.h"
#include "foundation/system/windows/Win32.h"
#include "foundation/text/TextView.h"

namespace Nuvrel::GUI
{

/// The cursors that need no file: those of the system, and the one that this library carries.
enum class ECursorKind
{
    Arrow,
    Hand,
    Cross,
    Wait,
    UpArrow,
    SizeAll,
    SizeHorizontal,
    SizeVertical,
    SizeUpLeft,
    SizeUpRight,
    No,
    Working,
    IBeam,
    OpenHand
};

/// The handle is shared by the whole process and must never be freed. Null for a kind that does not exist.
HCURSOR GetSystemCursorHandle(ECursorKind kind);

inline HCURSOR GetSystemCursor(ECursorKind kind)
{
    return GetSystemCursorHandle(kind);
}

/// Loads a cursor that this library carries; null for any other kind. The caller frees it with DestroyCursor.
HCURSOR LoadEmbeddedCursor(ECursorKind kind);

/// Null if there is no such cursor file, or it is not one that the system may be given (IsSoundCursorFile). The caller
/// frees the cursor with DestroyCursor.
HCURSOR LoadCursorFile(Core::CTextView path);

HCURSOR GetCurrentCursorHandle();

/// Leaves the cursor alone if it is the current one already.
void SetCurrentCursorHandle(HCURSOR cursor);

/// Where the mouse is on the screen.
Core::C2DPoint GetCursorPosition();

} // namespace Nuvrel::GUI
