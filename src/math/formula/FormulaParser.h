#pragma once

#include "math/formula/FormulaLexer.h"
#include "math/formula/FormulaNode.h"

#include <optional>
#include <string_view>

namespace Nuvrel::Math
{

/// Turns the text of a formula into a tree, without giving it a meaning.
///
///     expression := unary (binary-operator unary)*
///     unary      := ("-" | "!" | "not")? primary
///     primary    := literal | name | name "(" (expression ("," expression)*)? ")" | "(" expression ")"
///
/// The binary operators, from the loosest to the tightest, are:
///
///     || or      && and      == = != <>      < <= > >=      + -      * / %      ^
///
/// All of them associate to the left and a unary operator binds tighter still, so "2^3^2" is 64 and "-2^2" is 4.
class FormulaParser
{
public:
    /// Deeper nesting, or a deeper tree (as of a long chain of operators), is a syntax error. Formulas come from
    /// strangers' files, and whatever walks one recurses on a stack that belongs to the host: at this depth, parsing
    /// or storing a formula takes about a third of the usual megabyte.
    static constexpr int MaxDepth = 256;

    /// The root of the formula's tree, or nothing after a syntax error. The text must outlive the tree.
    static std::optional<CFormulaNode> Parse(std::string_view formula);

private:
    using ParseResult = std::optional<CFormulaNode>;

    explicit FormulaParser(std::string_view formula);

    /// Reads operands for as long as the operators between them have at least the given precedence.
    ParseResult ParseExpression(int minPrecedence, int nesting);
    ParseResult ParseUnary(int nesting);
    ParseResult ParsePrimary(int nesting);
    ParseResult ParseName(int nesting);

    CFormulaToken Take();
    bool Accept(FormulaTokenType type);

    FormulaLexer lexer;
    CFormulaToken next;
};

} // namespace Nuvrel::Math
