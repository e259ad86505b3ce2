#pragma once

#include "math/BaseFunction.h"
#include "math/BinaryFunction.h"
#include "math/swept/CurveSample.h"
#include "math/swept/SweptHistory.h"

namespace Nuvrel::Math
{
/// The recent history of a curve as a surface: x is the time in seconds from the newest curve, so the past is
/// negative, and y is the argument of the curves.
class CSweptCurvesFunction final : public TBaseFunction<CSweptCurvesFunction, IBinaryFunction>,
                                   public TSweptHistory<CCurveSample>
{
public:
    static constexpr const char* ClassId = "{D4E5AB2C-72BD-446e-BC18-BA7745DCA94A}";

    CSweptCurvesFunction();

    /// Keeps a clone. False, changing nothing, when there is no room yet or `time` is not later than the newest curve.
    bool AddCurve(double time, const IFunction& curve) { return AddSample(time, CCurveSample(curve)); }

    /// Keeps a clone as the curve where the history does not reach; a constant 0 at first.
    void SetDefaultFunction(const IFunction& curve) { defaultFunction = CCurveSample(curve); }

    /// Linear in x between the curves, and the newest curve from x = 0 on.
    double GetValue(double x, double y) const override;

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// A stored ring that is unsound, or has fewer than two slots, leaves no history and a default of 0.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

private:
    void ResetDefaultFunction();
    bool HasEveryRetainedCurve() const;

    CCurveSample defaultFunction; // Never empty.
};
} // namespace Nuvrel::Math
