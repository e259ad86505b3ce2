/*
 * Evaluates a surface over a history of curves: the two curves around x are each evaluated at y,
 * and the results are interpolated. Where the history does not reach, the default curve answers.
 * Evaluation dereferences curves without a check, so it relies on a default being set and on no
 * retained sample being empty.
 */
#include "math/swept/SweptCurvesFunction.h"

#include "foundation/runtime/StaticFactory.h"
#include "math/functions/ConstantFunction.h"

namespace Nuvrel::Math
{
const Runtime::TStaticFactory<CSweptCurvesFunction, IBinaryFunction> sweptCurvesFactory;

CSweptCurvesFunction::CSweptCurvesFunction()
{
    ResetDefaultFunction();
}

double CSweptCurvesFunction::GetValue(double x, double y) const
{
    const auto valueOf = [y](const CCurveSample& sample) { return sample.Get()->GetValue(y); };
    const std::optional<double> value = Interpolate(x, valueOf);
    return value ? *value : valueOf(defaultFunction);
}

bool CSweptCurvesFunction::Serialize(Serialization::IWriteDataStream& stream) const
{
    // Written into a variable first, so that a failure here does not keep the default curve from
    // being written.
    const bool historyWritten = WriteHistory(stream);
    return stream.WriteObject(DefaultKey, defaultFunction) && historyWritten;
}

bool CSweptCurvesFunction::DeSerialize(const Serialization::IReadDataStream& stream)
{
    bool read = ReadHistory(stream, CSweptTimeline::EOnLostTimes::Discard);
    if (!defaultFunction.ReadRequired(stream, DefaultKey) && !stream.IsIncremental())
    {
        ResetDefaultFunction();
        read = false;
    }
    // Checked for incremental streams too, since a partial update can leave a ring whose parts no
    // longer match.
    if (!IsConsistent() || !HasEveryRetainedCurve())
    {
        Clear();
        ResetDefaultFunction();
        read = false;
    }
    return read || stream.IsIncremental();
}

void CSweptCurvesFunction::ResetDefaultFunction()
{
    SetDefaultFunction(CConstantFunction(0));
}

bool CSweptCurvesFunction::HasEveryRetainedCurve() const
{
    // Only retained samples are tested, because the unused slots of a ring that is not yet full
    // hold no curve.
    for (int age = 0; age < GetPointsCount(); ++age)
    {
        if (!GetSample(age).Get())
        {
            return false;
        }
    }
    return true;
}
} // namespace Nuvrel::Math
