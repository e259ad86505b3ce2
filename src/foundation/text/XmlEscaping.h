#pragma once

#include "foundation/text/CharString.h"

namespace Nuvrel::Core
{
/// Writes the five markup characters as named entities, and the bytes below 32 as hexadecimal references.
///
/// Whatever starts with "&#x" is taken for a reference already and passes unchanged up to its ';', so such a text
/// does not come back from `XmlUnescape` as it was.
[[nodiscard]] CCharString XmlEscape(CTextView text);

/// Resolves entities and numeric references. An '&' that starts neither is dropped; a malformed numeric reference ends
/// the text.
[[nodiscard]] CCharString XmlUnescape(const char* text);

/// Decodes the entity or numeric reference that `text`, which points at an '&', starts with.
///
/// Returns where the rest of the text begins, or null for a malformed numeric reference. `count` is 1 when `byte` was
/// produced and 0 when not, as for an unknown entity, of which only the '&' is consumed. Numbers wrap to one byte.
const char* XmlDecodeReference(const char* text, char& byte, int& count);

/// `XmlDecodeReference` at an '&'; any other byte stands for itself.
const char* XmlDecodeChar(const char* text, char& byte, int& count);
} // namespace Nuvrel::Core
