#pragma once

#include "support/foundation/TempFolder.h"

namespace Nuvrel::Testing
{

/// The parts of a strip that `WriteStripPanel` may leave out, as bits.
namespace StripParts
{
inline constexpr int Label = 1;
inline constexpr int KnobTip = 2;
inline constexpr int Value = 4;
inline constexpr int ButtonTip = 8;
inline constexpr int Persistence = 16;
} // namespace StripParts

/// Writes "skin.xml" and its pictures: a mixing desk's panel of strips, each a label, a knob with the value of its
/// parameter as a tip, the value as a text to drag or type, and a button with a tip of its own, over two persistent
/// parameters. It is written out element by element, as a skin author's tool would write it, in rows of sixteen.
/// Without strips it is the frame alone, which every panel pays for.
void WriteStripPanel(const CTempFolder& folder, int strips, int leftOut = 0);

} // namespace Nuvrel::Testing
