#pragma once

#include "math/BaseFunction.h"
#include "math/Function.h"

namespace Nuvrel::Audio::DSP::Algorithm
{

/// Turns a linear gain into decibels within limits. Whatever is not above 0 gives the lower limit.
class CTodBFunction final : public Math::TBaseFunction<CTodBFunction, Math::IFunction>
{
public:
    static constexpr const char* ClassId = "{999F366A-274C-4bd8-9E5A-B14A2865C500}";

    explicit CTodBFunction(double mindB = -200, double maxdB = 200) : mindB(mindB), maxdB(maxdB) {}

    double GetValue(double gain) const override;
    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

private:
    double mindB;
    double maxdB;
};

} // namespace Nuvrel::Audio::DSP::Algorithm
