#pragma once

#include "foundation/text/TextView.h"

namespace Nuvrel::GUI
{

/// Makes the fonts of a file available to this process alone. False if the file holds none, is no plain file
/// (System::IsPlainFile), or is one that the load on this thread refuses (System::CFileLoad), which counts its length.
bool AddPrivateFont(Core::CTextView path);

/// Undoes one AddPrivateFont. False if the file had not been added.
bool RemovePrivateFont(Core::CTextView path);

} // namespace Nuvrel::GUI
