#pragma once

#include "math/formula/FormulaBuilder.h"
#include "math/formula/FormulaKind.h"
#include "math/formula/ParametrizedFormula.h"

#include <memory>
#include <string_view>

namespace Nuvrel::Math
{
/// A builder that makes a parameter of every name that the plain builder of `T` does not know.
/// It is constructed like that builder, from the names of the variables.
template <class T>
class TParametrizedFunctionFormulaBuilder final : private TFormulaKind<T>::Builder
{
    using PlainBuilder = typename TFormulaKind<T>::Builder;

public:
    using PlainBuilder::PlainBuilder;

    /// Null when the formula is bad.
    std::unique_ptr<TIParametrizedFunction<T>> BuildParametrized(Core::CTextView formula);

private:
    std::unique_ptr<T> BuildParameter(std::string_view name) override;
    std::unique_ptr<T> BuildUnaryCall(const CFormulaNode& call) override;
    std::unique_ptr<T> BuildBinaryCall(const CFormulaNode& call) override;

    std::unique_ptr<TParametrizedFunction<T>> underConstruction;
};

using CParametrizedFunctionFormulaBuilder = TParametrizedFunctionFormulaBuilder<IFunction>;
using CParametrizedBinaryFunctionFormulaBuilder = TParametrizedFunctionFormulaBuilder<IBinaryFunction>;
} // namespace Nuvrel::Math
