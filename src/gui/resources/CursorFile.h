#pragma once

#include <cstdint>
#include <string_view>

namespace Nuvrel::GUI
{

/// The longest cursor file that is read. A cursor of 256 frames of 64 by 64 pixels at 32 bits takes 4.3 MB.
inline constexpr std::int64_t maxCursorFileBytes = std::int64_t{8} << 20;

/// Whether the bytes hold a cursor or icon file (.cur, .ico) or an animated cursor (.ani) that the system may be given.
///
/// The system's loaders trust the offsets and sizes inside these files, and some read far past the end when they lie,
/// inside the window's own thread. So everything is checked first: every header, frame and chunk must lie inside the
/// bytes, which are the file whole, and every picture must be one that the system draws (an uncompressed bitmap of 1,
/// 4, 8, 24 or 32 bits with its palette and both masks, or a PNG that decodes). An animated cursor's frames are such
/// files themselves, as many as its header says, and its steps name only frames that it has.
bool IsSoundCursorFile(std::string_view file);

} // namespace Nuvrel::GUI
