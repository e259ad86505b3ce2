#pragma once

#include "math/Constant.h"
#include "math/functions/BaseConstant.h"

namespace Nuvrel::Math
{
/// A number as a function object.
class CConstant final : public TBaseConstant<CConstant, IConstant>
{
public:
    static constexpr const char* ClassId = "{8794ACBA-1CC8-4ab8-902F-3A2C352E66CE}";

    using TBaseConstant::TBaseConstant;

    double GetValue() const override { return value; }
};
} // namespace Nuvrel::Math
