#pragma once

#include "math/BinaryFunction.h"
#include "math/Function.h"
#include "math/formula/FormulaToken.h"

#include <memory>
#include <string_view>

/// The library functions that the operators and the built-in names of a formula stand for.
/// Each result is a new object, or null when the language has no such word.
namespace Nuvrel::Math::FormulaVocabulary
{
std::unique_ptr<IFunction> CreateUnaryOperator(FormulaTokenType type);
std::unique_ptr<IBinaryFunction> CreateBinaryOperator(FormulaTokenType type);

std::unique_ptr<IFunction> CreateUnaryFunction(std::string_view name);
std::unique_ptr<IBinaryFunction> CreateBinaryFunction(std::string_view name);
} // namespace Nuvrel::Math::FormulaVocabulary
