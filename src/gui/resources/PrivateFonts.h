#pragma once

#include "foundation/text/TextView.h"

#include <cstdint>

namespace Nuvrel::GUI
{

/// The longest font file that is added; a longer one is refused unread. A file is read whole, and a path may name one
/// of any length, or a device. The fonts of a skin are far smaller: collections of one family for many scripts in all
/// its weights come near this.
inline constexpr std::int64_t maxFontFileBytes = std::int64_t{256} << 20;

/// Makes the fonts of a file available to this process alone, under their face names. False if the file holds none, is
/// no plain file (System::IsPlainFile), is longer than maxFontFileBytes, or is one that the load on this thread refuses
/// (System::CFileLoad), which counts its length. Any thread.
///
/// The system reads the fonts from a file of its own choosing, and would open a path again by its name, and find there
/// whatever a link swapped in meanwhile leads to. It is given a copy of the bytes read from the file that was opened
/// and checked, in the user's temporary folder, which goes with the fonts.
bool AddPrivateFont(Core::CTextView path);

/// Undoes one AddPrivateFont of the same path. False if there is none left to undo.
bool RemovePrivateFont(Core::CTextView path);

} // namespace Nuvrel::GUI
