/*
 * Evaluates a chain of functions by passing each result on as the next argument, and registers the
 * class with the runtime factory.
 */
#include "math/functions/FunctionsComposition.h"

#include "foundation/runtime/StaticFactory.h"

namespace Nuvrel::Math
{
const Runtime::TStaticFactory<CFunctionsComposition, IFunction> functionsCompositionFactory;

std::unique_ptr<TNFunctionsAggregate<IFunction>> CFunctionsComposition::CloneAggregate() const
{
    return std::make_unique<CFunctionsComposition>(*this);
}

double CFunctionsComposition::GetValue(double x) const
{
    double value = x;
    for (int index = 0; index < GetCount(); ++index)
    {
        if (const IFunction* function = GetFunction(index))
        {
            // With Square and Negate in the slots, x = 3 becomes 9 and then -9.
            value = function->GetValue(value);
        }
    }
    return value;
}
} // namespace Nuvrel::Math
