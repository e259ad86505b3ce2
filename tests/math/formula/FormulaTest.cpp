/*
 * Tests formulas from text to value, through the builders for constants, curves and surfaces. The
 * plain builders accept only known names, while the parametrized ones turn unknown names into
 * parameters that can be listed and set afterwards. Both refuse by returning null when a formula
 * is malformed, nested too deeply or has a part without meaning. The function that a parametrized
 * formula hands out follows later settings, whereas clones of it keep the state they were made in.
 */
#include "math/formula/Formula.h"

#include "math/formula/FormulaParser.h"
#include "math/library/LibraryFunction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double Infinity = std::numeric_limits<double>::infinity();

std::string Repeat(std::string_view text, int count)
{
    std::string result;
    for (int index = 0; index < count; ++index)
        result += text;
    return result;
}

// The opening has to contain exactly one bracket, since one closing bracket is added for each
// repetition: "abs(" around 1 twice gives abs(abs(1)).
std::string Nest(std::string_view opening, std::string_view core, int count)
{
    return Repeat(opening, count).append(core) + Repeat(")", count);
}

std::vector<std::string> ToList(const std::unique_ptr<Containers::IConstValueIterator<const char*>>& names)
{
    std::vector<std::string> list;
    // First has to be called before the names are read. They are copied into strings, so the list
    // can outlive the iterator.
    for (names->First(); !names->IsEnd(); names->Next())
        list.emplace_back(names->GetCurrent());
    return list;
}

// The formula must not use x or y, because one expected value serves the three kinds whatever
// their arguments are.
void ExpectValueInEveryKind(const std::string& formula, double expected)
{
    // Some formulas are hundreds of characters long, so the trace shows only their beginning.
    SCOPED_TRACE(formula.substr(0, 40));
    const auto constant = CreateConstantFromFormula(formula);
    const auto curve = CreateFunctionFromFormula(formula, "x");
    const auto surface = CreateBinaryFunctionFromFormula(formula, "x", "y");
    ASSERT_TRUE(constant && curve && surface);
    // Evaluating clones checks in passing that a built function can be copied without loss.
    EXPECT_DOUBLE_EQ(constant->Clone()->GetValue(), expected);
    EXPECT_DOUBLE_EQ(curve->Clone()->GetValue(7), expected);
    EXPECT_DOUBLE_EQ(surface->Clone()->GetValue(7, 9), expected);
}

TEST(Formula, EvaluatesLiteralsOperatorsAndBuiltInFunctions)
{
    // Some results follow from the grammar: -2^2 is (-2)^2 = 4, and "5.+1" is 1 because the lexer
    // drops "5.+". "not 0 + 2 * !3" is 1 + 2 * 0 = 1. The root of a negative number counts as 0,
    // and a literal too large for a double becomes infinity.
    const std::pair<std::string, double> cases[] = {
        {"007 + .5", 7.5},
        {"1 - 2 * 3 / 4", -0.5},
        {"2^3^2", 64},
        {"-2^2", 4},
        {"2^-1", 0.5},
        {"1/0", Infinity},
        {Repeat("9", 400), Infinity},
        {"5.+1", 1},
        {"pi", std::numbers::pi},
        {"true + true + false", 2},
        {"not 0 + 2 * !3", 1},
        {"min(3, 2) + 10 * max(3, 2)", 32},
        {"exp(.5)", std::exp(0.5)},
        {"log(.5)", std::log(0.5)},
        {"cosh(.5)", std::cosh(0.5)},
        {"sinh(.5)", std::sinh(0.5)},
        {"tanh(.5)", std::tanh(0.5)},
        {"cos(.5)", std::cos(0.5)},
        {"sin(.5)", std::sin(0.5)},
        {"tan(.5)", std::tan(0.5)},
        {"sqrt(9) + sqrt(-4)", 3},
        {"floor(1.7)", 1},
        {"ceil(1.2)", 2},
        {"round(1.2) + round(1.7)", 3},
        {"abs(-3)", 3},
    };
    for (const auto& [formula, value] : cases)
        ExpectValueInEveryKind(formula, value);
}

TEST(Formula, ComparesAndCombinesTruthValues)
{
    // The results at (0, 0), (0, 1), (1, 0) and (1, 1).
    const std::pair<const char*, const char*> cases[] = {
        {"x or y", "0111"}, {"x and y", "0001"}, {"x = y", "1001"}, {"x != y", "0110"},
        {"x < y", "0100"},  {"x <= y", "1101"},  {"x > y", "0010"}, {"x >= y", "1011"},
    };
    for (const auto& [formula, results] : cases)
    {
        const auto surface = CreateBinaryFunctionFromFormula(formula, "x", "y");
        // The row number holds both arguments, x in the upper bit and y in the lower: row 2 is (1,
        // 0). Truth values have to be exactly 0 or 1 to match the digit.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(surface->GetValue(row / 2, row % 2), results[row] - '0') << formula << ", row " << row;
    }
}

TEST(Formula, ReadsDecimalPointsWhateverTheLocale)
{
    // Copied into a string, because a later call of setlocale may overwrite the text that it
    // returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // The same locale has different names on Windows and on Unix systems.
    if (!std::setlocale(LC_NUMERIC, "German") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "No locale with a decimal comma is installed.";

    ExpectValueInEveryKind("0.5", 0.5);
    // The locale belongs to the whole process. A failed assertion inside the helper returns only
    // from the helper, so this line is still reached.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(Formula, WhatHasNoMeaningBuildsNothingEvenWithParameters)
{
    // Unknown names such as a, f and g would pass as parameters, so here it is the rest of the
    // formula that fails. "7 % 2" is good syntax but has no function behind it, and a call has to
    // have one or two arguments.
    for (const char* formula : {static_cast<const char*>(nullptr), "", "a +", "1e5", "7 % 2", "a + 'b'", "#1# * a",
                                "f()", "min(1, 2, 3)", "-g(a, f(b % 2))"})
    {
        SCOPED_TRACE(formula ? formula : "null");
        EXPECT_FALSE(CreateConstantFromFormula(formula));
        EXPECT_FALSE(CreateParametrizedFunction(formula, "x"));
    }
}

TEST(Formula, PlainBuildersRefuseUnknownNames)
{
    // Names are matched with their case, so X, PI and Sin are unknown. A built-in function with
    // the wrong number of arguments is unknown too, and a variable cannot be called.
    for (const char* formula : {"z", "X", "PI", "1 + e", "Sin(1)", "sin(1, 2)", "min(1)", "x(1)"})
    {
        SCOPED_TRACE(formula);
        EXPECT_FALSE(CreateConstantFromFormula(formula));
        EXPECT_FALSE(CreateFunctionFromFormula(formula, "x"));
        EXPECT_FALSE(CreateBinaryFunctionFromFormula(formula, "x", "y"));
    }
}

TEST(Formula, VariablesGoByTheNamesGivenButPiComesFirst)
{
    EXPECT_EQ(CreateFunctionFromFormula("abs(-t) * 2", "t")->GetValue(4), 8);
    EXPECT_EQ(CreateBinaryFunctionFromFormula("x - y", "x", "y")->GetValue(5, 2), 3);
    // The names are given in the order of the arguments, so here y is 5 and x is 2.
    EXPECT_EQ(CreateBinaryFunctionFromFormula("x - y", "y", "x")->GetValue(5, 2), -3);
    // When both variables share a name, the first argument wins.
    EXPECT_EQ(CreateBinaryFunctionFromFormula("u", "u", "u")->GetValue(5, 2), 5);
    EXPECT_EQ(CreateFunctionFromFormula("pi", "pi")->GetValue(4), std::numbers::pi);
    EXPECT_EQ(CreateBinaryFunctionFromFormula("pi", "x", "pi")->GetValue(4, 4), std::numbers::pi);
}

TEST(Formula, DepthIsLimitedHoweverItComesAbout)
{
    // The greatest number of levels around a single 1 that is still accepted; one more is refused
    // below.
    constexpr int deepest = FormulaParser::MaxDepth - 1;
    ExpectValueInEveryKind(Nest("(", "1", deepest), 1);
    ExpectValueInEveryKind(Nest("abs(", "1", deepest), 1);
    // A chain without brackets also grows one level for each operator, since it groups from the
    // left, and so it meets the same limit.
    ExpectValueInEveryKind("1" + Repeat("+1", deepest), deepest + 1);

    for (const int depth : {deepest + 1, 100'000})
    {
        // The parametrized builder accepts the unknown f, which leaves the depth as the only
        // ground for refusing these.
        for (const char* opening : {"(", "abs(", "-(", "1+(", "f(1,"})
            EXPECT_FALSE(CreateParametrizedConstant(Nest(opening, "1", depth))) << opening << depth;
        EXPECT_FALSE(CreateConstantFromFormula("1" + Repeat("+1", depth)));
    }
}

TEST(ParametrizedFormula, FailedArgumentOfABuiltInFunctionIsNotBuiltAgain)
{
    // A second attempt at every level would never end.
    EXPECT_FALSE(CreateParametrizedFunction(Nest("sin(", "7%2", 100), "x"));
    // The innermost 7%2 parses but cannot be built. Two attempts at each of 100 levels would come
    // to 2^100 builds.
    EXPECT_FALSE(CreateParametrizedFunction(Nest("min(1,", "7%2", 100), "x"));
}

TEST(ParametrizedFormula, ListsUnknownNamesByKindInOrderOfFirstUse)
{
    // The kind of a name follows from its use: bare it is a value, with one argument a function,
    // with two a binary function. So z appears in two lists, and min and sin count as unknown
    // where their number of arguments does not fit the built-in ones. The variables and pi are not
    // listed.
    const auto formula =
        CreateParametrizedBinaryFunction("z * x + min(f(dsp.a)) + z(y, pi) + sin(b, z) + max(cos(z), f(x))", "x", "y");
    ASSERT_TRUE(formula);
    EXPECT_THAT(ToList(formula->GetValueParameterNames()), ElementsAre("z", "dsp.a", "b"));
    EXPECT_THAT(ToList(formula->GetFunctionParameterNames()), ElementsAre("min", "f"));
    EXPECT_THAT(ToList(formula->GetBinaryFunctionParameterNames()), ElementsAre("z", "sin"));
    EXPECT_THAT(ToList(CreateParametrizedConstant("1")->GetValueParameterNames()), IsEmpty());
}

TEST(ParametrizedFormula, ValuesStartAtZeroAndReachEveryUse)
{
    const auto formula = CreateParametrizedFunction("a*x + b + a", "x");
    // Taken before any value is set, to show that the same function object follows the setters: 3
    // * 2 + 1 + 3 = 10.
    const IFunction& function = formula->GetFunction();
    const auto earlier = function.Clone();
    EXPECT_EQ(function.GetValue(2), 0);

    EXPECT_TRUE(formula->SetParameterValue("a", 3));
    EXPECT_TRUE(formula->SetParameterValue("b", 1));
    EXPECT_EQ(function.GetValue(2), 10);
    EXPECT_EQ(earlier->GetValue(2), 0);
}

TEST(ParametrizedFormula, SettersRefuseNamesThatAreNotOfTheirKind)
{
    const auto formula = CreateParametrizedFunction("a + f(x) + g(1, 2)", "x");
    // A function, a variable, a name in the wrong case, an empty name and null are refused alike.
    for (const char* name : {"f", "x", "A", "", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(formula->SetParameterValue(name, 1));
    EXPECT_FALSE(formula->SetParameterFunction("g", TFunction<FunctionsLibrary::Square>::GetInstance()));
    EXPECT_FALSE(formula->SetParameterBinaryFunction("f", TBinaryFunction<FunctionsLibrary::Sum>::GetInstance()));
}

TEST(ParametrizedFormula, FunctionsAreCopiedIntoEveryCallAndCanBeBoundAgain)
{
    const auto formula = CreateParametrizedConstant("g(3) + g(2) + 100 * (h(8, 2) + h(3, 1))");
    // Until they are bound, g returns its argument and h the mean of its two: 3 + 2 + 100 * (5 +
    // 2) = 705.
    EXPECT_EQ(formula->GetFunction().GetValue(), 705);

    // The function passed in is destroyed at the end of this statement, so the formula has to keep
    // copies of its own.
    EXPECT_TRUE(formula->SetParameterFunction("g", *CreateFunctionFromFormula("x^2", "x")));
    EXPECT_TRUE(formula->SetParameterBinaryFunction("h", *CreateBinaryFunctionFromFormula("x - y", "x", "y")));
    const auto earlier = formula->GetFunction().Clone();

    EXPECT_TRUE(formula->SetParameterFunction("g", *CreateFunctionFromFormula("x^3", "x")));
    // Only g is bound anew: 27 + 8 + 100 * (6 + 2) = 835. The clone taken before still has the
    // squares, 9 + 4 + 800 = 813.
    EXPECT_EQ(formula->GetFunction().GetValue(), 835);
    EXPECT_EQ(earlier->GetValue(), 813);
}
} // namespace
} // namespace Nuvrel::Math
