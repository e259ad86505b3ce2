/*
 * Parses by recursive descent with one token of lookahead, held in `next`. `ParseExpression`
 * climbs the binary operators by precedence and gets its operands from `ParseUnary` and
 * `ParsePrimary`; parentheses and call arguments lead back into it one nesting level deeper. A
 * syntax error is an empty result, which each caller passes up. Two limits work together:
 * `nesting` bounds the parser's own recursion, and `Adopt` bounds the depth of the tree.
 */
#include "math/formula/FormulaParser.h"

#include <utility>

namespace Nuvrel::Math
{
namespace
{

using enum FormulaTokenType;

constexpr CFormulaToken ParamToken{Param, "PARAM"};
constexpr CFormulaToken NegateToken{Negate, "NEGATE"};

// The order is the binding strength, from 1 for `Disjunction` to 7 for `Exponentiation`.
// `NoOperator` is 0, below any minimum used here, so a comma, a closing parenthesis or the end of
// input stops the loop in `ParseExpression`.
enum Precedence
{
    NoOperator,
    Disjunction,
    Conjunction,
    Equality,
    Relation,
    Addition,
    Multiplication,
    Exponentiation,
    AnyOperator = Disjunction,
};

Precedence GetPrecedence(FormulaTokenType type)
{
    switch (type)
    {
    case Or:
        return Disjunction;
    case And:
        return Conjunction;
    case Equals:
    case NotEquals:
        return Equality;
    case LowerThan:
    case LowerThanEqual:
    case GreaterThan:
    case GreaterThanEqual:
        return Relation;
    case Plus:
    case Minus:
        return Addition;
    case Multiply:
    case Divide:
    case Modulo:
        return Multiplication;
    case Power:
        return Exponentiation;
    default:
        return NoOperator;
    }
}

/// False when the child did not parse or would make the tree too deep.
bool Adopt(CFormulaNode& parent, std::optional<CFormulaNode>&& child)
{
    // A chain such as "1+1+1" deepens the tree on the left without any nesting, so only this check
    // stops it: 255 operators give depth 256, and one more is refused.
    if (!child || child->GetDepth() >= FormulaParser::MaxDepth)
        return false;

    parent.AddChild(std::move(*child));
    return true;
}

} // namespace

std::optional<CFormulaNode> FormulaParser::Parse(std::string_view formula)
{
    FormulaParser parser(formula);
    ParseResult root = parser.ParseExpression(AnyOperator, 0);
    // Input left over after a complete expression, as in "1 2", is an error too.
    if (!parser.Accept(EndOfInput))
        return std::nullopt;
    return root;
}

// `lexer` must stay declared before `next`, whose initialiser already reads from it.
FormulaParser::FormulaParser(std::string_view formula) : lexer(formula), next(lexer.NextToken()) {}

FormulaParser::ParseResult FormulaParser::ParseExpression(int minPrecedence, int nesting)
{
    // Parentheses leave no node, so a long run of them is caught here and not by the tree's depth.
    if (nesting >= MaxDepth)
        return std::nullopt;

    ParseResult left = ParseUnary(nesting);
    while (left && GetPrecedence(next.type) >= minPrecedence)
    {
        CFormulaNode operation(Take());
        // In "1-2-3" the right operand of the first minus needs precedence 6, so the second minus
        // (5) ends it and the loop builds (1-2)-3. In "1+2*3" the product has 6 and becomes the
        // right operand.
        const int tighter = GetPrecedence(operation.GetType()) + 1;
        if (!Adopt(operation, std::move(left)) || !Adopt(operation, ParseExpression(tighter, nesting + 1)))
            return std::nullopt;
        left = std::move(operation);
    }
    return left;
}

FormulaParser::ParseResult FormulaParser::ParseUnary(int nesting)
{
    if (next.type != Minus && next.type != Not)
        return ParsePrimary(nesting);

    // The operand is a primary, not another unary, so "--1" is refused while "-(-1)" parses.
    CFormulaNode operation(Accept(Minus) ? NegateToken : Take());
    if (!Adopt(operation, ParsePrimary(nesting)))
        return std::nullopt;
    return operation;
}

FormulaParser::ParseResult FormulaParser::ParsePrimary(int nesting)
{
    switch (next.type)
    {
    case Integer:
    case Float:
    case Boolean:
    case String:
    case DateTime:
        return CFormulaNode(Take());
    case Identifier:
        return ParseName(nesting);
    case OpenParenthesis:
        Take();
        // For "()" the inner result is empty although the parenthesis is accepted, so returning it
        // still reports the error.
        if (ParseResult inner = ParseExpression(AnyOperator, nesting + 1); Accept(CloseParenthesis))
            return inner;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

FormulaParser::ParseResult FormulaParser::ParseName(int nesting)
{
    CFormulaNode name(Take());
    if (!Accept(OpenParenthesis))
    {
        CFormulaNode parameter(ParamToken);
        parameter.AddChild(std::move(name));
        return parameter;
    }

    if (Accept(CloseParenthesis))
        return name;

    // After a comma another expression is required, so "f(1,)" fails.
    do
    {
        if (!Adopt(name, ParseExpression(AnyOperator, nesting + 1)))
            return std::nullopt;
    } while (Accept(Comma));

    if (!Accept(CloseParenthesis))
        return std::nullopt;
    return name;
}

CFormulaToken FormulaParser::Take()
{
    // The lexer advances first, then the old lookahead is handed out.
    return std::exchange(next, lexer.NextToken());
}

bool FormulaParser::Accept(FormulaTokenType type)
{
    if (next.type != type)
        return false;

    Take();
    return true;
}

} // namespace Nuvrel::Math
