/*
 * Fixes the grammar of formulas at two levels: which tokens the lexer cuts from a text, and what
 * tree the parser makes of them. Tokenize and Describe turn both results into plain strings, so
 * that the cases are tables of input and expected text. The lexer has no error result in these
 * tests; it drops what it cannot read and goes on, and the parser refuses a formula by returning
 * null.
 */
#include "math/formula/FormulaParser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Nuvrel::Math
{
namespace
{

using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// The texts of the formula's tokens, with a blank between them.
std::string Tokenize(std::string_view formula)
{
    std::string texts;
    FormulaLexer lexer(formula);
    for (auto token = lexer.NextToken(); token.type != FormulaTokenType::EndOfInput; token = lexer.NextToken())
        texts.append(texts.empty() ? "" : " ").append(token.text);
    return texts;
}

/// The tree in prefix notation; a parameter is its name in angle brackets.
std::string Describe(const CFormulaNode& node)
{
    // A parameter keeps its name in its first child, so it has to be handled before the general
    // branch, which would print the node's own text and then the child.
    if (node.GetType() == FormulaTokenType::Param)
        return "<" + std::string(node.GetChild(0).GetText()) + ">";

    std::string text(node.GetText());
    for (int index = 0; index < node.GetChildCount(); ++index)
        text += " " + Describe(node.GetChild(index));
    // A call without arguments has no children and prints as its bare name, so "f() + f" gives "(+
    // f <f>)" and the two uses of f stay apart.
    return node.GetChildCount() > 0 ? "(" + text + ")" : text;
}

TEST(FormulaLexer, ReadsEachFormAsOneTokenOfItsType)
{
    using enum FormulaTokenType;
    // Word operators and truth values count only as whole words in lower case, so "order", "true2"
    // and "OR" are identifiers. A dot or a dollar sign can be part of a name.
    const std::pair<FormulaTokenType, std::vector<std::string_view>> forms[] = {
        {Or, {"||", "or"}},
        {And, {"&&", "and"}},
        {Not, {"!", "not"}},
        {Equals, {"==", "="}},
        {NotEquals, {"!=", "<>"}},
        {Integer, {"007"}},
        {Float, {".5", "12.50"}},
        {Boolean, {"true", "false"}},
        {String, {"''", "'caf\xE9 #'", R"('a\'b\\\n\r\t\u00eF')"}},
        {DateTime, {"##", "#2009-01-01\n'#"}},
        {Identifier, {"dsp.input0", "$_", "order", "notx", "true2", "false.x", "or.a", "OR", "True"}},
    };
    for (const auto& [type, texts] : forms)
    {
        for (const std::string_view text : texts)
        {
            const CFormulaToken token = FormulaLexer(text).NextToken();
            EXPECT_EQ(token.type, type) << text;
            // Equal text shows that the first token took in the whole form and did not stop early.
            EXPECT_EQ(token.text, text);
        }
    }
}

TEST(FormulaLexer, EndsEachTokenWhereItCannotGoOn)
{
    // Numbers have no exponent or hexadecimal form, so "1e5" falls apart into 1 and the name e5.
    // Where two operators fit, the longer one is taken, as in "a===b".
    const TextPairs cases = {
        {"1e5", "1 e5"},       {"0x1F", "0 x1F"},       {"1.2.3", "1.2 .3"},          {"a=<b", "a = < b"},
        {"a===b", "a == = b"}, {"not(x)", "not ( x )"}, {" a\t\n\f\r>=b ", "a >= b"},
    };
    for (const auto& [formula, tokens] : cases)
        EXPECT_EQ(Tokenize(formula), tokens);
}

TEST(FormulaLexer, DropsWhatMakesNoTokenAndCarriesOn)
{
    // A token that fails takes with it the characters already read: "5.+1" loses "5.+" and leaves
    // 1, and "a |bcd" loses "|bc" and leaves d. A string or date that is never closed swallows the
    // rest.
    const TextPairs cases = {
        {"x?y", "x y"},  {"x\xE9y", "x y"},   {"a & b", "a"}, {"a |bcd", "a d"},    {"a &", "a"},
        {"5.", ""},      {"5.+1", "1"},       {".xy", "y"},   {"1 'open", "1"},     {"1 #open", "1"},
        {"'a\nbc", "c"}, {R"('a\qbc)", "bc"}, {R"('a\)", ""}, {R"('\u12xyz)", "z"},
    };
    for (const auto& [formula, tokens] : cases)
        EXPECT_EQ(Tokenize(formula), tokens) << formula;
}

TEST(FormulaParser, ShapesTheTreeByPrecedenceAndFromTheLeft)
{
    // The first two cases run through the precedence levels in both directions. Operators of one
    // level group from the left, the power included, so 2^3^2 is (2^3)^2, and a prefix operator
    // binds tighter than any of them.
    const TextPairs cases = {
        {"1 or 2 and 3 = 4 < 5 + 6 * 7 ^ 8", "(or 1 (and 2 (= 3 (< 4 (+ 5 (* 6 (^ 7 8)))))))"},
        {"1 ^ 2 % 3 - 4 >= 5 != 6 && 7 || 8", "(|| (&& (!= (>= (- (% (^ 1 2) 3) 4) 5) 6) 7) 8)"},
        {"1 - 2 + 3 - 4", "(- (+ (- 1 2) 3) 4)"},
        {"1 / 2 * 3 % 4 / 5", "(/ (% (* (/ 1 2) 3) 4) 5)"},
        {"1 < 2 <= 3 > 4 < 5", "(< (> (<= (< 1 2) 3) 4) 5)"},
        {"2^3^2", "(^ (^ 2 3) 2)"},
        {"-2^-x", "(^ (NEGATE 2) (NEGATE <x>))"},
        {"not a == !b", "(== (not <a>) (! <b>))"},
        {"-(-((x)))", "(NEGATE (NEGATE <x>))"},
        {"(1 + 2) * 3", "(* (+ 1 2) 3)"},
        {"f() + f", "(+ f <f>)"},
        {"min(a or b, 'c', g(#d#))", "(min (or <a> <b>) 'c' (g #d#))"},
    };
    for (const auto& [formula, tree] : cases)
    {
        const auto root = FormulaParser::Parse(formula);
        ASSERT_TRUE(root) << formula;
        EXPECT_EQ(Describe(*root), tree);
    }
}

TEST(FormulaParser, RefusesBadSyntax)
{
    // An operand takes one prefix operator at most, so "--x" fails while "-(-((x)))" above is
    // accepted. "5." fails because the lexer leaves no token of it, and "1e5" because two operands
    // stand side by side.
    for (const char* formula :
         {"",     " \t", "5.",   "--x", "!!x", "-!x", "not -x", "+1",    "1 +",   "1e5",    "x y", "x !",
          "a=<b", "()",  "((x)", "x)",  "1,2", "f(",  "f(1",    "f(1,)", "f(,1)", "f(1 2)", "2(3)"})
        EXPECT_FALSE(FormulaParser::Parse(formula)) << formula;
}

} // namespace
} // namespace Nuvrel::Math
