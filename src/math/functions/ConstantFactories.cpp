#include "foundation/runtime/StaticFactory.h"
#include "math/functions/ConstantBinaryFunction.h"
#include "math/functions/ConstantFunction.h"

namespace Nuvrel::Math
{
const Runtime::TStaticFactory<CConstantFunction, IFunction> constantFunctionFactory;
const Runtime::TStaticFactory<CConstantBinaryFunction, IBinaryFunction> constantBinaryFunctionFactory;
} // namespace Nuvrel::Math
