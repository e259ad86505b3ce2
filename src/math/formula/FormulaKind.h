#pragma once

#include "math/composite/Combination.h"
#include "math/functions/ConstantBinaryFunction.h"
#include "math/functions/ConstantFunction.h"
#include "math/functions/ConstantValue.h"

namespace Nuvrel::Math
{
class CConstantFormulaBuilder;
class CFunctionFormulaBuilder;
class CBinaryFunctionFormulaBuilder;

/// The classes that go with formulas of the kind `T`: those of a number, of an operator and of the plain builder.
template <class T>
struct TFormulaKind;

template <>
struct TFormulaKind<IConstant>
{
    using Constant = CConstant;
    using Combination = CConstantsCombination;
    using Builder = CConstantFormulaBuilder;
};

template <>
struct TFormulaKind<IFunction>
{
    using Constant = CConstantFunction;
    using Combination = CFunctionsCombination;
    using Builder = CFunctionFormulaBuilder;
};

template <>
struct TFormulaKind<IBinaryFunction>
{
    using Constant = CConstantBinaryFunction;
    using Combination = CBinaryFunctionsCombination;
    using Builder = CBinaryFunctionFormulaBuilder;
};
} // namespace Nuvrel::Math
