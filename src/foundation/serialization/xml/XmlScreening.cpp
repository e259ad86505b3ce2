/*
 * Decides in one forward pass, without building a tree, whether a document's markup is balanced
 * and shallow enough to parse. The walker cuts piece after piece off the front of the text: its
 * steps share what is left, the piece passed over last and the count of open elements, and the
 * first step that fails ends the walk. The names in closing tags are not compared with those in
 * start tags.
 */
#include "foundation/serialization/xml/XmlScreening.h"

#include <algorithm>

namespace Nuvrel::Serialization
{
namespace
{
constexpr std::size_t NotFound = std::string_view::npos;

bool IsNameStart(char character)
{
    const bool isBeyondAscii = static_cast<unsigned char>(character) >= 0x80;
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    return isLetter || isBeyondAscii || character == '_';
}

bool IsNameCharacter(char character)
{
    return IsNameStart(character) || std::string_view("0123456789-.:").find(character) != NotFound;
}

/// The parser takes everything from "&#" to the next semicolon as one character, whatever markup lies between.
bool HasOnlyPlainReferences(std::string_view text)
{
    for (std::size_t start = text.find("&#"); start != NotFound; start = text.find("&#", start + 1))
    {
        // "&#x41;" passes, while "&#<b>;" stops at '<' and is refused, as is a reference that the
        // text ends within.
        const std::size_t end = text.find_first_not_of("x0123456789abcdefABCDEF", start + 2);
        if (end == NotFound || text[end] != ';')
            return false;
    }
    return true;
}

/// The parser honours quotes after only some of the names in a declaration. Where every value is closed before the
/// first '>', it makes no difference which.
bool HasOnlyClosedValues(std::string_view declaration)
{
    for (std::size_t sign = declaration.find('='); sign != NotFound; sign = declaration.find('=', sign + 1))
    {
        // Stopping at the next '=' keeps an unquoted value from being paired with the quote of a
        // later one.
        const std::size_t quote = declaration.find_first_of("\"'=", sign + 1);
        const bool opensValue = quote != NotFound && declaration[quote] != '=';
        if (opensValue && declaration.find(declaration[quote], quote + 1) == NotFound)
            return false;
    }
    return true;
}

/// Walks the markup of a document, counting the open elements. Each step answers whether the document is still safe.
class CMarkupWalker
{
public:
    explicit CMarkupWalker(std::string_view document) : rest(document) {}

    bool Walk()
    {
        while (!rest.empty())
        {
            if (!SkipNode())
                return false;
        }
        return depth == 0;
    }

private:
    bool SkipNode()
    {
        // The longer openings are tried first, since a comment also starts with "<!" and all of
        // them with "<".
        if (Skip("<!--"))
            return SkipPast("-->");
        if (Skip("<![CDATA["))
            return SkipPast("]]>");
        if (Skip("<!"))
            return SkipPast(">");
        if (Skip("<?"))
            return SkipPast(">") && HasOnlyClosedValues(skipped) && HasOnlyPlainReferences(skipped);
        // Tested at each closing tag, as "</a><a>" would otherwise come out at zero.
        if (Skip("</"))
            return SkipPast(">") && --depth >= 0;
        if (Skip("<"))
            return SkipStartTag();

        Advance(rest.find('<'));
        return HasOnlyPlainReferences(skipped);
    }

    bool SkipStartTag()
    {
        if (rest.empty() || !IsNameStart(rest.front()) || depth == MaxXmlDepth)
            return false;

        // A '>' within quotes does not end the tag, so each quoted value is skipped whole.
        for (Advance(rest.find_first_of("\"'>")); !Skip(">"); Advance(rest.find_first_of("\"'>")))
        {
            if (!SkipQuotedValue())
                return false;
        }
        // Only what follows the last value is in `skipped`, so the slash in a="/" does not pass
        // for that of an empty element.
        if (!skipped.ends_with('/'))
            ++depth;
        return true;
    }

    bool SkipQuotedValue()
    {
        // Empty when the text ends inside the tag, which makes this step fail.
        const std::string_view quote = rest.substr(0, 1);
        return !quote.empty() && Skip(quote) && SkipPast(quote) && HasOnlyPlainReferences(skipped);
    }

    bool Skip(std::string_view token)
    {
        const bool found = rest.starts_with(token);
        if (found)
            rest.remove_prefix(token.size());
        return found;
    }

    bool SkipPast(std::string_view token)
    {
        Advance(rest.find(token));
        return Skip(token);
    }

    void Advance(std::size_t length)
    {
        // A length of npos, from a search that found nothing, takes all that is left.
        skipped = rest.substr(0, length);
        rest.remove_prefix(skipped.size());
    }

    std::string_view rest;
    std::string_view skipped; // What the last Advance passed over.
    int depth = 0;
};
} // namespace

bool IsXmlName(std::string_view name)
{
    return !name.empty() && IsNameStart(name.front()) && std::ranges::all_of(name, IsNameCharacter);
}

bool IsSafeToParse(std::string_view document)
{
    return CMarkupWalker(document).Walk();
}
} // namespace Nuvrel::Serialization
