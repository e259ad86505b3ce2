#pragma once

#include "datamodel/links/MappingOptions.h"
#include "datamodel/links/multiple/AggregateOperators.h"
#include "datamodel/links/multiple/MultipleCaptureObjectLink.h"

#include <vector>

namespace Nuvrel::DataModel::Objects
{
/// Combines parameters with an operator, and writes the result into every destination but the one that changed.
///
/// The result goes through the response, and is limited to 0..1 when the link is normalised. Reversing gives 1 minus
/// the result whether or not it is normalised, which makes it a logical "not".
class CMultipleCaptureParamLink final : public TMultipleCaptureObjectLink<IConstCaptureParam, ICaptureParam>,
                                        public CMappingOptions
{
public:
    /// Never null; `Aggregate::Max` at first.
    void SetOperator(AggregateOperator newOperator);

    /// A source whose value lies beyond a bound that is in use triggers nothing. While one is in use, a push without a
    /// sender writes only the destinations that lie beyond it. The bounds are positions when the link is normalised.
    void SetTriggerMin(double value) { triggerMin = value; }
    void SetTriggerMax(double value) { triggerMax = value; }
    void SetUseTriggerMin(bool use) { useTriggerMin = use; }
    void SetUseTriggerMax(bool use) { useTriggerMax = use; }

private:
    void Update(const IConstCaptureParam* sender) override;
    void OnMappingChanged() override { PushOptions(); }

    double Read(const IConstCaptureParam& param) const;
    void Write(ICaptureParam& param, double result) const;
    bool IsWithinTrigger(const IConstCaptureParam& param) const;
    double CombineSources();

    AggregateOperator aggregate = Aggregate::Max;
    double triggerMin = 0;
    double triggerMax = 0;
    bool useTriggerMin = false;
    bool useTriggerMax = false;
    std::vector<double> sourceValues; // Kept between updates, so that they do not allocate.
};
} // namespace Nuvrel::DataModel::Objects
