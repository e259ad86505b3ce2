/*
 * Reads every source, reduces the values with the operator, and writes the mapped result to the
 * destinations. When normalised, each parameter is converted by its own range, so parameters of
 * different ranges can be combined. The trigger bounds decide both whether a source starts an
 * update and which destinations a push without a sender may write.
 */
#include "datamodel/links/multiple/MultipleCaptureParamLink.h"

#include "math/library/FunctionsLibrary.h"

#include <algorithm>

namespace Nuvrel::DataModel::Objects
{
using Math::FunctionsLibrary::DenormalizeFromRange;
using Math::FunctionsLibrary::NormalizeToRange;

void CMultipleCaptureParamLink::SetOperator(AggregateOperator newOperator)
{
    aggregate = newOperator;
    PushOptions();
}

void CMultipleCaptureParamLink::Update(const IConstCaptureParam* sender)
{
    // Without sources the operator would give 0, so the destinations are left alone instead.
    if (GetSources().empty() || (sender && !IsWithinTrigger(*sender)))
    {
        return;
    }
    const double result = CombineSources();
    const bool onlyBeyondTrigger = !sender && (useTriggerMin || useTriggerMax);
    ForEachDestinationExcept(sender, [&](ICaptureParam& destination) {
        if (!onlyBeyondTrigger || !IsWithinTrigger(destination))
        {
            Write(destination, result);
        }
    });
}

double CMultipleCaptureParamLink::Read(const IConstCaptureParam& param) const
{
    const IConstParamInfo& range = param.GetInfo();
    return IsNormalized() ? NormalizeToRange(param.GetValue(), range.GetMin(), range.GetMax()) : param.GetValue();
}

void CMultipleCaptureParamLink::Write(ICaptureParam& param, double result) const
{
    const IConstParamInfo& range = param.GetInfo();
    param.SetValue(IsNormalized() ? DenormalizeFromRange(result, range.GetMin(), range.GetMax()) : result);
}

bool CMultipleCaptureParamLink::IsWithinTrigger(const IConstCaptureParam& param) const
{
    const double value = Read(param);
    // The bounds themselves count as within: with a minimum of 0.2 in use, 0.2 passes and 0.1 does
    // not.
    return !(useTriggerMin && value < triggerMin) && !(useTriggerMax && value > triggerMax);
}

double CMultipleCaptureParamLink::CombineSources()
{
    sourceValues.clear();
    for (const IConstCaptureParam* source : GetSources())
    {
        sourceValues.push_back(Read(*source));
    }
    const double result = ApplyResponse(aggregate(sourceValues));
    // The clamp comes before the reversal, so a normalised result stays in 0..1. Positions 0.2 and
    // 0.7 under Max give 0.7 if the response changes nothing; reversed that is 0.3, written as 3
    // to a range of 0..10.
    return ApplyReverse(IsNormalized() ? std::clamp(result, 0.0, 1.0) : result);
}
} // namespace Nuvrel::DataModel::Objects
