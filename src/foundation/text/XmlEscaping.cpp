/*
 * Turns markup characters and control bytes into XML references and back, byte by byte. XmlEscape
 * works on a view and sends what is not already a reference through AppendEscaped. XmlUnescape
 * repeats XmlDecodeChar, which returns the place to continue from, or null to stop the loop. Both
 * directions share the entity table and the notations.
 */
#include "foundation/text/XmlEscaping.h"

#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Nuvrel::Core
{
namespace
{
struct Entity
{
    std::string_view text;
    char byte;
};

constexpr std::array<Entity, 5> entities{
    {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};

/// How a numeric reference starts, and its digits in the order of their values.
struct Notation
{
    std::string_view prefix;
    std::string_view digits;
};

constexpr Notation hexadecimal{"&#x", "0123456789abcdef"};
constexpr Notation decimal{"&#", "0123456789"};
constexpr char referenceEnd = ';';

bool StartsWith(const char* text, std::string_view prefix)
{
    // The comparison stops at the NUL of a text shorter than the prefix, so nothing behind it is
    // read.
    return std::strncmp(text, prefix.data(), prefix.size()) == 0;
}

void AppendEscaped(CCharString& output, char byte)
{
    const auto entity =
        std::find_if(entities.begin(), entities.end(), [=](const Entity& candidate) { return candidate.byte == byte; });
    if (entity != entities.end())
        output += entity->text;
    else if (static_cast<unsigned char>(byte) < ' ')
        output += CCharString::Formatted("&#x%02X;", static_cast<unsigned>(byte));
    else
        output += byte;
}

const char* DecodeNumber(const char* text, const Notation& notation, char& byte, int& count)
{
    std::size_t value = 0;
    // A NUL is not among the digits, so a reference without its ';' returns null instead of
    // running past the end of the text.
    for (text += notation.prefix.size(); *text != referenceEnd; ++text)
    {
        const std::size_t digit = notation.digits.find(ToLowerAscii(*text));
        if (digit == std::string_view::npos)
            return nullptr;
        // For "&#x41;" the value goes from 4 to 4 * 16 + 1 = 65, which is 'A'.
        value = value * notation.digits.size() + digit;
    }
    // Only the low byte is kept, so "&#321;" also gives 65. Overflow of the value during the loop
    // does not change that byte.
    byte = static_cast<char>(value);
    count = 1;
    return text + 1;
}
} // namespace

CCharString XmlEscape(CTextView text)
{
    CCharString escaped;
    escaped.Reserve(text.GetLength());
    while (!text.empty())
    {
        if (text.starts_with(hexadecimal.prefix))
        {
            // Stops before the ';', or before the last character if there is none, so that one
            // character is always left for the lines below. "&#x41;" copies five characters and
            // then appends the ';' as an ordinary byte.
            const std::size_t length = std::min(text.find(referenceEnd), text.size() - 1);
            escaped += text.substr(0, length);
            text.remove_prefix(length);
        }
        AppendEscaped(escaped, text.front());
        text.remove_prefix(1);
    }
    return escaped;
}

CCharString XmlUnescape(const char* text)
{
    CCharString plain;
    // The null check covers both a null argument and the null that a malformed numeric reference
    // returns.
    while (text && *text != '\0')
    {
        char byte = 0;
        int count = 0;
        text = XmlDecodeChar(text, byte, count);
        plain.AppendChars(&byte, count);
    }

    // A reference to 0 ends the text, as it would any C string.
    plain.Truncate(plain.Find('\0'));
    return plain;
}

const char* XmlDecodeReference(const char* text, char& byte, int& count)
{
    count = 0;
    // Hexadecimal has to be tried first, because "&#x" also starts with the decimal prefix, and
    // 'x' is not a decimal digit.
    if (StartsWith(text, hexadecimal.prefix))
        return DecodeNumber(text, hexadecimal, byte, count);
    if (StartsWith(text, decimal.prefix) && text[decimal.prefix.size()] != '\0')
        return DecodeNumber(text, decimal, byte, count);

    for (const Entity& entity : entities)
    {
        if (StartsWith(text, entity.text))
        {
            byte = entity.byte;
            count = 1;
            return text + entity.text.size();
        }
    }
    // Only the '&' is skipped, so the name that follows is read as plain text: "&foo;" becomes
    // "foo;".
    return text + 1;
}

const char* XmlDecodeChar(const char* text, char& byte, int& count)
{
    if (*text == '&')
        return XmlDecodeReference(text, byte, count);

    byte = *text;
    count = 1;
    return text + 1;
}
} // namespace Nuvrel::Core
