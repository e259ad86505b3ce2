/*
 * Turns formula text into function objects by handing it to a builder made for that one call. The
 * builder gets the names of the variables, and its result is returned as it is, null included.
 * Nothing is kept here between calls.
 */
#include "math/formula/Formula.h"

#include "math/formula/FormulaBuilder.h"
#include "math/formula/ParametrizedFormulaBuilder.h"

namespace Nuvrel::Math
{
std::unique_ptr<IConstant> CreateConstantFromFormula(Core::CTextView formula)
{
    // No variable is known here: "2*pi" can be built, but "2*x" gives null.
    return CConstantFormulaBuilder().Build(formula);
}

std::unique_ptr<IFunction> CreateFunctionFromFormula(Core::CTextView formula, Core::CTextView variable)
{
    return CFunctionFormulaBuilder(variable).Build(formula);
}

std::unique_ptr<IBinaryFunction> CreateBinaryFunctionFromFormula(Core::CTextView formula, Core::CTextView xVariable,
                                                                 Core::CTextView yVariable)
{
    // The order of the names matters: with "a" and "b", the formula "a - b" gives 2 at (5, 3).
    return CBinaryFunctionFormulaBuilder(xVariable, yVariable).Build(formula);
}

std::unique_ptr<TIParametrizedFunction<IConstant>> CreateParametrizedConstant(Core::CTextView formula)
{
    return TParametrizedFunctionFormulaBuilder<IConstant>().BuildParametrized(formula);
}

std::unique_ptr<TIParametrizedFunction<IFunction>> CreateParametrizedFunction(Core::CTextView formula,
                                                                              Core::CTextView variable)
{
    // Only `variable` is bound: in "a*x" with the variable "x", "a" is left as a parameter.
    return CParametrizedFunctionFormulaBuilder(variable).BuildParametrized(formula);
}

std::unique_ptr<TIParametrizedFunction<IBinaryFunction>> CreateParametrizedBinaryFunction(Core::CTextView formula,
                                                                                          Core::CTextView xVariable,
                                                                                          Core::CTextView yVariable)
{
    return CParametrizedBinaryFunctionFormulaBuilder(xVariable, yVariable).BuildParametrized(formula);
}
} // namespace Nuvrel::Math
