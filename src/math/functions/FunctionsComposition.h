#pragma once

#include "math/BaseFunction.h"
#include "math/functions/FunctionsAggregate.h"

namespace Nuvrel::Math
{
/// Feeds x through its functions in slot order: the slots (f, g) give g(f(x)).
///
/// Empty slots are skipped, so a composition of nothing is the identity.
class CFunctionsComposition final : public TBaseFunction<CFunctionsComposition, TNFunctionsAggregate<IFunction>>
{
public:
    static constexpr const char* ClassId = "{C6B18AB7-10C4-46c3-975E-91255060ECA9}";

    using TBaseFunction::TBaseFunction;

    std::unique_ptr<TNFunctionsAggregate> CloneAggregate() const override;
    double GetValue(double x) const override;
};
} // namespace Nuvrel::Math
