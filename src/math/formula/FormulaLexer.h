#pragma once

#include "math/formula/FormulaToken.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace Nuvrel::Math
{

/// Cuts the text of a formula into tokens, one byte to a character.
///
/// The lexer never fails. What makes no token is dropped without a word, together with the character at which the
/// token went wrong and, where one particular character was due, the one after it: "x?" reads as "x", "5.+1" as "1"
/// and "a & b" as "a". Existing skins depend on exactly what is dropped.
class FormulaLexer
{
public:
    /// The text is read in place: it must outlive the lexer and its tokens.
    explicit FormulaLexer(std::string_view formula);

    /// The next token, white space aside; `EndOfInput` from the end of the text on.
    CFormulaToken NextToken();

private:
    /// The type of the token just passed over, or nothing for white space and dropped characters.
    using ScanResult = std::optional<FormulaTokenType>;

    ScanResult Scan();
    ScanResult ScanWord();
    ScanResult ScanNumber();
    ScanResult ScanString();
    bool ScanEscapeSequence();
    ScanResult ScanDateTime();
    ScanResult ScanSymbol();

    char Peek() const;
    bool Accept(char character);
    std::size_t SkipWhile(bool (*belongs)(char));
    void Skip(std::size_t count);

    std::string_view remaining;
};

} // namespace Nuvrel::Math
