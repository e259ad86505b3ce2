#pragma once

#include "foundation/text/TextView.h"
#include "math/BinaryFunction.h"
#include "math/Constant.h"
#include "math/Function.h"
#include "math/formula/ParametrizedFunction.h"

#include <memory>

/// \file
/// Function objects from formulas such as "2*x^2 - 1" or "x > 0.5 and not bypass". `FormulaParser` has the grammar.
///
/// A formula may use numbers, "true" (1), "false" (0), "pi", its variables, every operator but "%", the functions
/// exp, log, cosh, sinh, tanh, sqrt, cos, sin, tan, floor, ceil, round and abs of one argument, and min and max of
/// two. "pi" is the number even where a variable has that name.
///
/// Anything else gives null, as does a syntax error or a null text; reporting it is left to the caller. A result owns
/// all its parts, no longer refers to the text, and can be cloned and stored. Any thread may call these functions.

namespace Nuvrel::Math
{
std::unique_ptr<IConstant> CreateConstantFromFormula(Core::CTextView formula);
std::unique_ptr<IFunction> CreateFunctionFromFormula(Core::CTextView formula, Core::CTextView variable);

/// When both variables have the same name, it stands for the first.
std::unique_ptr<IBinaryFunction> CreateBinaryFunctionFromFormula(Core::CTextView formula, Core::CTextView xVariable,
                                                                 Core::CTextView yVariable);

/// These three also accept unknown names, which become parameters according to their use: "a" a value, "f(1)" a
/// function and "g(1, 2)" a binary function.
std::unique_ptr<TIParametrizedFunction<IConstant>> CreateParametrizedConstant(Core::CTextView formula);
std::unique_ptr<TIParametrizedFunction<IFunction>> CreateParametrizedFunction(Core::CTextView formula,
                                                                              Core::CTextView variable);
std::unique_ptr<TIParametrizedFunction<IBinaryFunction>> CreateParametrizedBinaryFunction(Core::CTextView formula,
                                                                                          Core::CTextView xVariable,
                                                                                          Core::CTextView yVariable);
} // namespace Nuvrel::Math
