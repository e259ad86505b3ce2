#pragma once

#include <string_view>

namespace Nuvrel::Math
{

/// The kinds of token in a formula, which are also the kinds of node in its tree.
enum class FormulaTokenType
{
    EndOfInput = -1,
    Param = 4,  ///< A name used as a value. Made by the parser, never read from the text.
    Negate = 5, ///< A unary minus. Made by the parser, never read from the text.
    String = 6,
    Or = 7,
    And = 8,
    Equals = 9,
    NotEquals = 10,
    LowerThan = 11,
    LowerThanEqual = 12,
    GreaterThan = 13,
    GreaterThanEqual = 14,
    Plus = 15,
    Minus = 16,
    Multiply = 17,
    Divide = 18,
    Modulo = 19,
    Power = 20,
    Not = 21,
    Integer = 22,
    Float = 23,
    DateTime = 24,
    Boolean = 25,
    Identifier = 26,
    OpenParenthesis = 31,
    CloseParenthesis = 32,
    Comma = 33,
};

/// A word of a formula.
struct CFormulaToken
{
    FormulaTokenType type = FormulaTokenType::EndOfInput;

    /// The characters that the token covers in the formula's own text, quotes and escape sequences included.
    std::string_view text;
};

} // namespace Nuvrel::Math
