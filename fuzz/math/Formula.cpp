/*
 * Builds one text as a constant, a curve and a surface formula, and aborts when they disagree. The
 * entry point first compares which builders accept the text, then BindAndEvaluate fills in the
 * parameters of each result and IsSame compares the values. Variables and value parameters are all
 * 2, so a name gives the same number in either role.
 */
#include "math/formula/Formula.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
using namespace Nuvrel::Math;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsSame(double first, double second)
{
    // NaN is unequal even to itself, so without the second test a formula that yields NaN
    // everywhere would count as a disagreement.
    return first == second || (std::isnan(first) && std::isnan(second));
}

/// Sets every parameter that the formula lists, and returns the value of a clone made afterwards.
template <class T>
double BindAndEvaluate(TIParametrizedFunction<T>& formula, auto... variables)
{
    static const auto curve = CreateFunctionFromFormula("x^2", "x");
    static const auto surface = CreateBinaryFunctionFromFormula("x - y", "x", "y");

    const auto setEach = [](const auto& names, auto set) {
        for (names->First(); !names->IsEnd(); names->Next())
            Require(set(names->GetCurrent()));
    };
    setEach(formula.GetValueParameterNames(), [&](const char* name) { return formula.SetParameterValue(name, 2); });
    setEach(formula.GetFunctionParameterNames(),
            [&](const char* name) { return formula.SetParameterFunction(name, *curve); });
    // The surface x - y depends on the order of its arguments: 2 and 3 give -1, swapped they give
    // 1.
    setEach(formula.GetBinaryFunctionParameterNames(),
            [&](const char* name) { return formula.SetParameterBinaryFunction(name, *surface); });
    return formula.GetFunction().Clone()->GetValue(variables...);
}
} // namespace

/// With every name standing for 2, the three kinds of formula must agree on what builds and on its value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto constant = CreateParametrizedConstant(text);
    const auto curve = CreateParametrizedFunction(text, "x");
    const auto surface = CreateParametrizedBinaryFunction(text, "x", "y");
    const auto plain = CreateBinaryFunctionFromFormula(text, "x", "y");
    if (!constant)
    {
        Require(!curve && !surface && !plain);
        return 0;
    }

    Require(curve && surface);
    const double value = BindAndEvaluate(*constant);
    Require(IsSame(value, BindAndEvaluate(*curve, 2.0)));
    Require(IsSame(value, BindAndEvaluate(*surface, 2.0, 2.0)));
    // This builder offers no parameters to set, so it may refuse a text that the others accept.
    Require(!plain || IsSame(value, plain->GetValue(2, 2)));
    return 0;
}
