/*
 * Builds a function object from a parsed formula by walking its tree from the root down and
 * joining the results on the way back. `BuildNode` chooses by the type of the node: numbers and
 * names become leaves, while operators and calls get their function from `FormulaVocabulary` and
 * their operands from further calls of `BuildNode`. Derived builders change what names and calls
 * mean by overriding the virtual methods. Thus "2*x^2 - 1" becomes a difference of a product and a
 * constant, and gives 17 at x = 3.
 */
#include "math/formula/FormulaBuilder.h"

#include "foundation/text/NumberText.h"
#include "math/composite/Composition.h"
#include "math/formula/FormulaKind.h"
#include "math/formula/FormulaParser.h"
#include "math/formula/FormulaVocabulary.h"
#include "math/functions/FunctionsComposition.h"
#include "math/library/LibraryFunction.h"

#include <exception>
#include <numbers>
#include <optional>
#include <utility>

namespace Nuvrel::Math
{
namespace
{
template <class T>
std::unique_ptr<T> CreateConstant(std::optional<double> value)
{
    // The number takes the kind of the whole formula: in a formula of x, "2" is a constant curve,
    // so it can be joined with other curves. No value gives null.
    return value ? std::make_unique<typename TFormulaKind<T>::Constant>(*value) : nullptr;
}

std::unique_ptr<IConstant> Compose(std::unique_ptr<IFunction> function, std::unique_ptr<IConstant> operand)
{
    return std::make_unique<CConstantComposition>(std::move(function), std::move(operand));
}

std::unique_ptr<IFunction> Compose(std::unique_ptr<IFunction> function, std::unique_ptr<IFunction> operand)
{
    auto composition = std::make_unique<CFunctionsComposition>(2);
    // Slot 0 takes the inner function and slot 1 the outer one. Swapped, "sqrt(x + 1)" would be
    // computed as sqrt(x) + 1.
    composition->SetFunction(0, std::move(operand));
    composition->SetFunction(1, std::move(function));
    return composition;
}

std::unique_ptr<IBinaryFunction> Compose(std::unique_ptr<IFunction> function, std::unique_ptr<IBinaryFunction> operand)
{
    return std::make_unique<CBinaryFunctionComposition>(std::move(function), std::move(operand));
}
} // namespace

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::Build(Core::CTextView formula)
{
    try
    {
        const std::optional<CFormulaNode> root = FormulaParser::Parse(formula);
        // The tree is needed only while building and is gone on return, so no part of the result
        // may refer to a node.
        return root ? BuildNode(*root) : nullptr;
    }
    catch (const std::exception&)
    {
        return nullptr; // A formula too large for the memory is one more bad formula.
    }
}

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::BuildNode(const CFormulaNode& node)
{
    switch (node.GetType())
    {
    case FormulaTokenType::Integer:
    case FormulaTokenType::Float:
        return CreateConstant<T>(Core::ReadReal(node.GetText()));
    case FormulaTokenType::Boolean:
        // The lexer gives this type to "true" and "false" alone, so whatever is not "true" is
        // "false".
        return CreateConstant<T>(node.GetText() == "true" ? 1.0 : 0.0);
    case FormulaTokenType::String:
    case FormulaTokenType::DateTime:
        return nullptr;
    case FormulaTokenType::Param:
        // The name is in the child, not in the node itself.
        return BuildParameter(node.GetChild(0).GetText());
    case FormulaTokenType::Identifier:
        return BuildCall(node);
    case FormulaTokenType::Negate:
    case FormulaTokenType::Not:
        return ApplyFunction(node, FormulaVocabulary::CreateUnaryOperator(node.GetType()));
    default:
        // Every type not named above is taken for a binary operator. One for which the vocabulary
        // has no function ends as null in `BuildCombination`.
        return BuildCombination(node, FormulaVocabulary::CreateBinaryOperator(node.GetType()));
    }
}

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::BuildParameter(std::string_view name)
{
    return name == "pi" ? CreateConstant<T>(std::numbers::pi) : nullptr;
}

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::BuildCall(const CFormulaNode& call)
{
    // The children of a call are its arguments, so their count chooses between the two sets of
    // functions. A name is looked up only in the set for its count: "min(1)" and "abs(1, 2)" both
    // fail.
    switch (call.GetChildCount())
    {
    case 1:
        return BuildUnaryCall(call);
    case 2:
        return BuildBinaryCall(call);
    default:
        return nullptr;
    }
}

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::BuildUnaryCall(const CFormulaNode& call)
{
    return ApplyFunction(call, FormulaVocabulary::CreateUnaryFunction(call.GetText()));
}

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::BuildBinaryCall(const CFormulaNode& call)
{
    return BuildCombination(call, FormulaVocabulary::CreateBinaryFunction(call.GetText()));
}

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::ApplyFunction(const CFormulaNode& node, std::unique_ptr<IFunction> function)
{
    // The function is tested first, so the operand of an unknown function is not built at all.
    // `Compose` is then chosen by the kind of the operand.
    std::unique_ptr<T> operand = function ? BuildNode(node.GetChild(0)) : nullptr;
    return operand ? Compose(std::move(function), std::move(operand)) : nullptr;
}

template <class T>
std::unique_ptr<T> TLocalFormulaBuilder<T>::BuildCombination(const CFormulaNode& node,
                                                             std::unique_ptr<IBinaryFunction> function)
{
    if (!function)
        return nullptr;

    std::unique_ptr<T> left = BuildNode(node.GetChild(0));
    std::unique_ptr<T> right = BuildNode(node.GetChild(1));
    // A combination must not hold a null part, since it evaluates its parts without a test. One
    // failed operand therefore fails this node, and through it each node above.
    if (!left || !right)
        return nullptr;

    using Combination = typename TFormulaKind<T>::Combination;
    return std::make_unique<Combination>(std::move(left), std::move(right), std::move(function));
}

// The member definitions are visible only in this source file, so a further kind `T` needs a line
// here as well as its own `TFormulaKind`.
template class TLocalFormulaBuilder<IConstant>;
template class TLocalFormulaBuilder<IFunction>;
template class TLocalFormulaBuilder<IBinaryFunction>;

std::unique_ptr<IFunction> CFunctionFormulaBuilder::BuildParameter(std::string_view name)
{
    // The base class has to be asked before the variable is compared, or a variable named "pi"
    // would hide the number.
    if (auto constant = TLocalFormulaBuilder::BuildParameter(name))
        return constant;
    // The instance is shared, while the result must own its parts, hence the clone.
    if (variable == name)
        return TFunction<FunctionsLibrary::Identity>::GetInstance().Clone();
    return nullptr;
}

CBinaryFunctionFormulaBuilder::CBinaryFunctionFormulaBuilder(Core::CTextView xVariable, Core::CTextView yVariable)
    : xVariable(xVariable), yVariable(yVariable)
{
}

std::unique_ptr<IBinaryFunction> CBinaryFunctionFormulaBuilder::BuildParameter(std::string_view name)
{
    if (auto constant = TLocalFormulaBuilder::BuildParameter(name))
        return constant;
    // With the same name for both variables, this test takes every use of it: for "t" and "t", the
    // formula "t" gives 3 at (3, 7).
    if (xVariable == name)
        return TBinaryFunction<FunctionsLibrary::X>::GetInstance().Clone();
    if (yVariable == name)
        return TBinaryFunction<FunctionsLibrary::Y>::GetInstance().Clone();
    return nullptr;
}
} // namespace Nuvrel::Math
