#pragma once

#include "math/BaseFunction.h"
#include "math/Function.h"
#include "math/swept/SweptHistory.h"

namespace Nuvrel::Math
{
/// The recent history of a number as a curve: x is the time in seconds from the newest sample, so the past is negative.
class CSweptValues final : public TBaseFunction<CSweptValues, IFunction>, public TSweptHistory<double>
{
public:
    static constexpr const char* ClassId = "{852FDB81-5DDA-4440-9598-AF98A8CFBC3D}";

    /// False, changing nothing, when there is no room yet or `time` is not later than the newest sample.
    bool AddValue(double time, double value) { return AddSample(time, value); }

    /// The value where the history does not reach; 0 at first.
    void SetDefaultValue(double value) { defaultValue = value; }

    /// Linear between the samples, and the newest value from x = 0 on.
    double GetValue(double x) const override;

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// A stored ring that is unsound, or has fewer than two slots, leaves no history and a default of 0.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

private:
    double defaultValue = 0;
};
} // namespace Nuvrel::Math
