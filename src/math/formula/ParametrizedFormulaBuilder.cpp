/*
 * Builds a formula whose unknown names become parameters. `BuildParametrized` sets up
 * `underConstruction` and runs the plain builder, which calls back into the overrides below; these
 * take placeholders from that object, and the finished function is then attached to it.
 */
#include "math/formula/ParametrizedFormulaBuilder.h"

#include "math/formula/FormulaVocabulary.h"

#include <utility>

namespace Nuvrel::Math
{
template <class T>
std::unique_ptr<TIParametrizedFunction<T>> TParametrizedFunctionFormulaBuilder<T>::BuildParametrized(
    Core::CTextView formula)
{
    underConstruction = std::make_unique<TParametrizedFunction<T>>();
    // The overrides dereference `underConstruction`, so it must be set before this call and stay
    // until it returns.
    std::unique_ptr<T> function = this->Build(formula);
    // Moved out before the check, so that a failed build leaves nothing behind in the builder
    // either.
    std::unique_ptr<TParametrizedFunction<T>> result = std::move(underConstruction);
    if (!function)
        return nullptr;

    result->Attach(std::move(function));
    return result;
}

template <class T>
std::unique_ptr<T> TParametrizedFunctionFormulaBuilder<T>::BuildParameter(std::string_view name)
{
    // Names that the plain builder knows win, so they never show up among the parameters.
    if (auto known = PlainBuilder::BuildParameter(name))
        return known;
    return underConstruction->AddValueParameter(name);
}

// The name alone decides what a call is. Trying a failed built-in call again as a parameter would build its arguments
// twice, and so double the time with every level of nesting.

template <class T>
std::unique_ptr<T> TParametrizedFunctionFormulaBuilder<T>::BuildUnaryCall(const CFormulaNode& call)
{
    auto function = FormulaVocabulary::CreateUnaryFunction(call.GetText());
    if (!function)
        function = underConstruction->AddFunctionParameter(call.GetText());
    return this->ApplyFunction(call, std::move(function));
}

template <class T>
std::unique_ptr<T> TParametrizedFunctionFormulaBuilder<T>::BuildBinaryCall(const CFormulaNode& call)
{
    auto function = FormulaVocabulary::CreateBinaryFunction(call.GetText());
    if (!function)
        function = underConstruction->AddBinaryFunctionParameter(call.GetText());
    return this->BuildCombination(call, std::move(function));
}

// The member templates are defined only in this file, so another kind of function needs its own
// line here.
template class TParametrizedFunctionFormulaBuilder<IConstant>;
template class TParametrizedFunctionFormulaBuilder<IFunction>;
template class TParametrizedFunctionFormulaBuilder<IBinaryFunction>;
} // namespace Nuvrel::Math
