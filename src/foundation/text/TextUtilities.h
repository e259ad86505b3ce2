#pragma once

#include "foundation/text/TextView.h"

namespace Nuvrel::Core
{
/// The length of a C string; 0 for null.
[[nodiscard]] int SafeStrLen(const char* text);

/// Compares bytes. Here, unlike elsewhere, null differs from "": it equals only null.
[[nodiscard]] bool StringsEqual(const char* a, const char* b);

/// Compares with A to Z taken as a to z; no other byte is folded, whatever the locale.
[[nodiscard]] bool EqualsIgnoringCase(CTextView a, CTextView b);

/// A to Z become a to z, whatever the locale; every other byte stays.
[[nodiscard]] constexpr char ToLowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// The searches return `notFound` (-1) when there is no match, which is always so in a null text.

/// The first position from `start` on that holds `character`. Searching for the NUL finds the length.
[[nodiscard]] int FindChar(CTextView text, char character, int start = 0);

/// The last position up to `start` that holds `character`.
/// A start outside the text searches all of it, and so does a start of 0.
[[nodiscard]] int FindCharReverse(CTextView text, char character, int start = -1);

/// The first position from `start` on where `pattern` begins. `start` must be below the length to find anything.
[[nodiscard]] int FindString(CTextView text, CTextView pattern, int start = 0);

/// How many characters there are from `start` up to the first that is among `characters`: a count, not a position.
/// `notFound` when `start` is not below the length.
[[nodiscard]] int SpanExcluding(CTextView text, CTextView characters, int start = 0);
} // namespace Nuvrel::Core
