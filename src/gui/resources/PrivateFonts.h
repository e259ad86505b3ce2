#pragma once

#include "foundation/text/TextView.h"

namespace Nuvrel::GUI
{

/// Makes the fonts of a file available to this process alone. False if the file holds none, or is no plain file
/// (System::IsPlainFile).
bool AddPrivateFont(Core::CTextView path);

/// Undoes one AddPrivateFont. False if the file had not been added.
bool RemovePrivateFont(Core::CTextView path);

} // namespace Nuvrel::GUI
