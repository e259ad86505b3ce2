#pragma once

#include "datamodel/links/derived/CaptureHistory.h"

namespace Nuvrel::DataModel::Objects
{
/// The history of a parameter as a curve: a scrolling plot. Its y axis is the parameter. Sampling allocates nothing.
class CCurveFromParamOverTime final : public TCaptureHistory<CurveValue, IConstCaptureParam, Math::CSweptValues>
{
public:
    static constexpr int defaultRefreshTimeMs = 50;

    /// The provider must outlive the object.
    CCurveFromParamOverTime(const IConstCaptureParam* param, System::ITimerProvider& timers);

private:
    void OnSourceChanged(const IConstCaptureParam* param) override;
    void Record(double seconds, const IConstCaptureParam& param) override;
};
} // namespace Nuvrel::DataModel::Objects
