#pragma once

#include "math/BinaryFunction.h"
#include "math/functions/BaseConstant.h"

namespace Nuvrel::Math
{
/// A surface with the same value everywhere.
class CConstantBinaryFunction final : public TBaseConstant<CConstantBinaryFunction, IBinaryFunction>
{
public:
    static constexpr const char* ClassId = "{D21815E0-885C-4996-B493-90E08E953055}";

    using TBaseConstant::TBaseConstant;

    double GetValue() const { return value; }
    double GetValue(double /*x*/, double /*y*/) const override { return value; }
};
} // namespace Nuvrel::Math
