/*
 * Matches a text against a pattern with stars in a single loop, without recursion or allocation.
 * Both are cut at the terminator first; Match then advances through them together and, on a
 * mismatch, falls back to the latest star.
 */
#include "foundation/text/Wildcard.h"

#include "foundation/text/TextUtilities.h"

namespace Nuvrel::Core
{
namespace
{
constexpr char wildcard = '*';
constexpr std::size_t none = std::string_view::npos;

std::string_view UpTo(std::string_view text, char terminator)
{
    return text.substr(0, text.find(terminator));
}

bool Match(std::string_view text, std::string_view pattern, bool caseSensitive)
{
    const auto fold = [=](char character) { return caseSensitive ? character : ToLowerAscii(character); };

    // Only the latest star ever needs to swallow more: whatever an earlier one could take, this one can take as well.
    std::size_t patternAfterStar = none;
    std::size_t textAfterStar = 0;
    std::size_t inPattern = 0;
    std::size_t inText = 0;
    while (inText < text.size())
    {
        const bool hasPattern = inPattern < pattern.size();
        if (hasPattern && pattern[inPattern] == wildcard)
        {
            // The star takes nothing at first; both positions after it are kept as the point to
            // return to.
            patternAfterStar = ++inPattern;
            textAfterStar = inText;
        }
        else if (hasPattern && fold(pattern[inPattern]) == fold(text[inText]))
        {
            ++inPattern;
            ++inText;
        }
        else if (patternAfterStar != none)
        {
            // The star swallows one more character and the pattern behind it starts over. With
            // "aab" and "*ab", the second 'a' fails against 'b', so matching resumes at text
            // position 1 and succeeds.
            inPattern = patternAfterStar;
            inText = ++textAfterStar;
        }
        else
        {
            return false;
        }
    }
    // The text is used up, so what is left of the pattern may only be stars: "a" matches "a**" but
    // not "a*b".
    return pattern.find_first_not_of(wildcard, inPattern) == none;
}
} // namespace

bool WildcardMatch(CTextView text, CTextView pattern, bool caseSensitive, char terminator)
{
    return Match(UpTo(text, terminator), UpTo(pattern, terminator), caseSensitive);
}

bool HasWildcard(CTextView text)
{
    return text.find(wildcard) != none;
}
} // namespace Nuvrel::Core
