#pragma once

#include "foundation/serialization/DataStream.h"

namespace Nuvrel::Audio::Plugin
{

/// Whether a document holds `name` as a number of its kind (`double`, `int` or `bool`), or not at all.
///
/// A state must be taken whole or not at all, so its numbers are checked before any is applied, more strictly than a
/// read takes them: the whole text must be the number, with white space around it at most, as our writer writes it.
/// So "abc", "", "0x10" (read as 0 and the rest ignored), "nan", "inf" and "1e999" are no numbers, nor a `bool`
/// other than 0 and 1, while " 1", "+0.5" and "1e-3" are. A value that a stream keeps as a number, not as a text,
/// must be finite.
template <class Number>
bool HoldsNumberOrNothing(const Serialization::IReadDataStream& stream, const char* name);

} // namespace Nuvrel::Audio::Plugin
