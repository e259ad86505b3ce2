#pragma once

#include "math/Function.h"
#include "math/functions/BaseConstant.h"

#include <algorithm>
#include <span>

namespace Nuvrel::Math
{
/// A curve with the same value everywhere.
class CConstantFunction final : public TBaseConstant<CConstantFunction, IFunction>
{
public:
    static constexpr const char* ClassId = "{72E2E475-5248-41cb-BBE2-9E1F1E4BAF30}";

    using TBaseConstant::TBaseConstant;

    double GetValue() const { return value; }
    double GetValue(double /*x*/) const override { return value; }
    void GetValues(std::span<double> arguments) const override { std::ranges::fill(arguments, value); }

    /// Takes the value of another constant; declines any other function.
    bool AssignFrom(const IFunction& source) override
    {
        const auto* other = dynamic_cast<const CConstantFunction*>(&source);
        if (other)
            Assign(*other);
        return other != nullptr;
    }
};
} // namespace Nuvrel::Math
