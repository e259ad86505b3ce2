#pragma once

#include "foundation/text/CharString.h"
#include "math/BinaryFunction.h"
#include "math/Constant.h"
#include "math/Function.h"
#include "math/formula/FormulaNode.h"

#include <memory>
#include <string_view>

namespace Nuvrel::Math
{
/// Turns a formula into a function object of the kind `T`, one object to a node of its tree.
/// The functions of `Formula.h` are the usual way in.
///
/// Every step gives null when it fails, and null from any step fails the whole.
template <class T>
class TLocalFormulaBuilder
{
public:
    virtual ~TLocalFormulaBuilder() = default;

    /// Never throws.
    std::unique_ptr<T> Build(Core::CTextView formula);

protected:
    /// A name used as a value. This class knows "pi".
    virtual std::unique_ptr<T> BuildParameter(std::string_view name);

    /// Calls with one and with two arguments. This class knows the built-in names.
    virtual std::unique_ptr<T> BuildUnaryCall(const CFormulaNode& call);
    virtual std::unique_ptr<T> BuildBinaryCall(const CFormulaNode& call);

    /// The function of the node's only child, and of its two children. A null function gives null.
    std::unique_ptr<T> ApplyFunction(const CFormulaNode& node, std::unique_ptr<IFunction> function);
    std::unique_ptr<T> BuildCombination(const CFormulaNode& node, std::unique_ptr<IBinaryFunction> function);

private:
    std::unique_ptr<T> BuildNode(const CFormulaNode& node);
    std::unique_ptr<T> BuildCall(const CFormulaNode& call);
};

/// Builds formulas without a variable.
class CConstantFormulaBuilder : public TLocalFormulaBuilder<IConstant>
{
};

/// Builds formulas of one variable.
class CFunctionFormulaBuilder : public TLocalFormulaBuilder<IFunction>
{
public:
    explicit CFunctionFormulaBuilder(Core::CTextView variable) : variable(variable) {}

protected:
    std::unique_ptr<IFunction> BuildParameter(std::string_view name) override;

private:
    Core::CCharString variable;
};

/// Builds formulas of two variables.
class CBinaryFunctionFormulaBuilder : public TLocalFormulaBuilder<IBinaryFunction>
{
public:
    CBinaryFunctionFormulaBuilder(Core::CTextView xVariable, Core::CTextView yVariable);

protected:
    std::unique_ptr<IBinaryFunction> BuildParameter(std::string_view name) override;

private:
    Core::CCharString xVariable;
    Core::CCharString yVariable;
};
} // namespace Nuvrel::Math
