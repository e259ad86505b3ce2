/*
 * Cuts a formula into typed tokens by consuming `remaining` from the front. `NextToken` repeats
 * `Scan` until a pass yields a type, and takes what that pass consumed as the token's text. `Scan`
 * picks a scanner by the next character. A pass without a result has still consumed at least one
 * character, so the loop ends, and this is also how white space and malformed input disappear. No
 * scanner steps back.
 */
#include "math/formula/FormulaLexer.h"

#include <algorithm>

namespace Nuvrel::Math
{
namespace
{

using enum FormulaTokenType;

// Compared with whole words and by case, so "order" and "True" are identifiers.
constexpr CFormulaToken Keywords[] = {{Or, "or"}, {And, "and"}, {Not, "not"}, {Boolean, "true"}, {Boolean, "false"}};

/// The first match wins, so a symbol stands before those that it begins with.
constexpr CFormulaToken Symbols[] = {
    {OpenParenthesis, "("},
    {CloseParenthesis, ")"},
    {Comma, ","},
    {Or, "||"},
    {And, "&&"},
    {Equals, "=="},
    {Equals, "="},
    {NotEquals, "!="},
    {NotEquals, "<>"},
    {LowerThanEqual, "<="},
    {LowerThan, "<"},
    {GreaterThanEqual, ">="},
    {GreaterThan, ">"},
    {Plus, "+"},
    {Minus, "-"},
    {Multiply, "*"},
    {Divide, "/"},
    {Modulo, "%"},
    {Power, "^"},
    {Not, "!"},
};

/// How many characters go with a failed token, counted from the one at which it failed.
constexpr std::size_t DroppedWhenNothingFits = 1;
constexpr std::size_t DroppedOnMismatch = 2;

constexpr int UnicodeEscapeDigits = 4;

// The classes of <cctype> follow the host's locale; the language must not.

bool IsOneOf(char character, std::string_view set)
{
    return set.find(character) != std::string_view::npos;
}

bool IsWhiteSpace(char character)
{
    return IsOneOf(character, " \t\n\f\r");
}

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool IsHexDigit(char character)
{
    return IsDigit(character) || IsOneOf(character, "abcdefABCDEF");
}

bool StartsWord(char character)
{
    // Letters outside ASCII fit no class here. In UTF-8 each of their bytes is dropped by a pass
    // of its own.
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') || IsOneOf(character, "$_");
}

bool ContinuesWord(char character)
{
    // The dot belongs to the word: "a.b" is one identifier, and so is "true.x".
    return StartsWord(character) || IsDigit(character) || character == '.';
}

bool IsPlainInString(char character)
{
    // Without the cast, bytes from 0x80 up would be negative where `char` is signed, and would end
    // the string.
    return static_cast<unsigned char>(character) >= ' ' && !IsOneOf(character, "'\\");
}

} // namespace

FormulaLexer::FormulaLexer(std::string_view formula) : remaining(formula) {}

CFormulaToken FormulaLexer::NextToken()
{
    while (!remaining.empty())
    {
        // Taken anew for each pass, so that a token's text never begins with white space or
        // dropped characters.
        const std::string_view start = remaining;
        if (const ScanResult type = Scan())
            return {*type, start.substr(0, start.size() - remaining.size())};
    }
    return {};
}

FormulaLexer::ScanResult FormulaLexer::Scan()
{
    if (SkipWhile(IsWhiteSpace) > 0)
        return std::nullopt;
    if (StartsWord(Peek()))
        return ScanWord();
    if (IsDigit(Peek()) || Peek() == '.')
        return ScanNumber();
    if (Accept('\''))
        return ScanString();
    if (Accept('#'))
        return ScanDateTime();
    return ScanSymbol();
}

FormulaLexer::ScanResult FormulaLexer::ScanWord()
{
    const std::string_view start = remaining;
    const std::string_view word = start.substr(0, SkipWhile(ContinuesWord));
    const auto keyword = std::ranges::find(Keywords, word, &CFormulaToken::text);
    return keyword != std::end(Keywords) ? keyword->type : Identifier;
}

FormulaLexer::ScanResult FormulaLexer::ScanNumber()
{
    SkipWhile(IsDigit);
    // Digits before the dot are optional, those after it are not: ".5" is a `Float`, and "1.5.2"
    // gives "1.5" and ".2".
    if (!Accept('.'))
        return Integer;
    if (SkipWhile(IsDigit) > 0)
        return Float;

    Skip(DroppedWhenNothingFits);
    return std::nullopt;
}

FormulaLexer::ScanResult FormulaLexer::ScanString()
{
    SkipWhile(IsPlainInString);
    while (Accept('\\'))
    {
        // A bad escape ends the string at once. What follows is read as formula text again, and
        // the closing quote then opens a new string.
        if (!ScanEscapeSequence())
            return std::nullopt;
        SkipWhile(IsPlainInString);
    }
    if (Accept('\''))
        return String;

    // Only a control character or the end of the text leads here. The control character is dropped
    // with the one after it.
    Skip(DroppedOnMismatch);
    return std::nullopt;
}

bool FormulaLexer::ScanEscapeSequence()
{
    if (!Accept('u'))
    {
        const bool known = IsOneOf(Peek(), "nrt'\\");
        Skip(1); // Whether it ends the sequence or is dropped with the string.
        return known;
    }

    for (int digit = 0; digit < UnicodeEscapeDigits; ++digit)
    {
        if (!IsHexDigit(Peek()))
        {
            Skip(DroppedOnMismatch);
            return false;
        }
        Skip(1);
    }
    return true;
}

FormulaLexer::ScanResult FormulaLexer::ScanDateTime()
{
    SkipWhile([](char character) { return character != '#'; });
    // Without a closing "#" the rest of the text has been consumed, and the next token is
    // `EndOfInput`.
    return Accept('#') ? ScanResult(DateTime) : std::nullopt;
}

FormulaLexer::ScanResult FormulaLexer::ScanSymbol()
{
    for (const CFormulaToken& symbol : Symbols)
    {
        if (remaining.starts_with(symbol.text))
        {
            Skip(symbol.text.size());
            return symbol.type;
        }
    }

    // The doubled forms were matched above, so a "&" or "|" found here stands alone. In "a &b c"
    // it takes "b" and the space with it, which leaves "a" and "c".
    const bool lacksItsTwin = Accept('&') || Accept('|');
    Skip(lacksItsTwin ? DroppedOnMismatch : DroppedWhenNothingFits);
    return std::nullopt;
}

char FormulaLexer::Peek() const
{
    // At the end of the text the zero character stands in. It belongs to none of the classes
    // tested on it, so callers need no check of their own.
    return remaining.empty() ? '\0' : remaining.front();
}

bool FormulaLexer::Accept(char character)
{
    if (!remaining.starts_with(character))
        return false;

    Skip(1);
    return true;
}

std::size_t FormulaLexer::SkipWhile(bool (*belongs)(char))
{
    const auto count = static_cast<std::size_t>(std::ranges::find_if_not(remaining, belongs) - remaining.begin());
    Skip(count);
    return count;
}

void FormulaLexer::Skip(std::size_t count)
{
    // `remove_prefix` is undefined beyond the length of the view. The limit lets callers drop two
    // characters where only one is left.
    remaining.remove_prefix(std::min(count, remaining.size()));
}

} // namespace Nuvrel::Math
