/*
 * Searches and compares texts on top of std::string_view, but with int positions and with notFound
 * in place of npos. Each search checks its start before the cast to std::size_t, which would turn
 * a negative one into a huge position.
 */
#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <cstring>

namespace Nuvrel::Core
{
namespace
{
int ToPosition(std::size_t found)
{
    return found == std::string_view::npos ? notFound : static_cast<int>(found);
}

bool HasCharacterAt(CTextView text, int position)
{
    return position >= 0 && position < text.GetLength();
}
} // namespace

int SafeStrLen(const char* text)
{
    return CTextView(text).GetLength();
}

bool StringsEqual(const char* a, const char* b)
{
    // std::strcmp must not be given a null, so with one present the pointers are compared, which
    // are equal only if both are null.
    return a && b ? std::strcmp(a, b) == 0 : a == b;
}

bool EqualsIgnoringCase(CTextView a, CTextView b)
{
    // Passing both ends makes texts of different lengths unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char left, char right) { return ToLowerAscii(left) == ToLowerAscii(right); });
}

int FindChar(CTextView text, char character, int start)
{
    if (text.IsNull() || start < 0 || start > text.GetLength())
        return notFound;

    const int found = ToPosition(text.find(character, static_cast<std::size_t>(start)));
    // The NUL behind a text is not part of the view, so the length stands in for it unless the
    // text contains one from the start on.
    return found == notFound && character == '\0' ? text.GetLength() : found;
}

int FindCharReverse(CTextView text, char character, int start)
{
    if (text.IsNull())
        return notFound;

    if (start > 0 && start < text.GetLength())
        return ToPosition(text.rfind(character, static_cast<std::size_t>(start)));
    return character == '\0' ? text.GetLength() : ToPosition(text.rfind(character));
}

int FindString(CTextView text, CTextView pattern, int start)
{
    if (pattern.IsNull() || !HasCharacterAt(text, start))
        return notFound;
    return ToPosition(text.find(pattern, static_cast<std::size_t>(start)));
}

int SpanExcluding(CTextView text, CTextView characters, int start)
{
    if (!HasCharacterAt(text, start))
        return notFound;

    const std::string_view rest = text.substr(static_cast<std::size_t>(start));
    // With no match the rest of the text counts in full: "abc" from 1 without a hit gives 2.
    return static_cast<int>(std::min(rest.find_first_of(characters), rest.size()));
}
} // namespace Nuvrel::Core
