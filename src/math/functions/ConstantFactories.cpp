/*
 * Pairs each of the three constant classes with its interface in a factory object that exists for
 * the whole run of the program.
 */
#include "foundation/runtime/StaticFactory.h"
#include "math/functions/ConstantBinaryFunction.h"
#include "math/functions/ConstantFunction.h"
#include "math/functions/ConstantValue.h"

namespace Nuvrel::Math
{
const Runtime::TStaticFactory<CConstant, IConstant> constantFactory;
const Runtime::TStaticFactory<CConstantFunction, IFunction> constantFunctionFactory;
const Runtime::TStaticFactory<CConstantBinaryFunction, IBinaryFunction> constantBinaryFunctionFactory;
} // namespace Nuvrel::Math
