#pragma once

#include "datamodel/links/derived/CaptureHistory.h"

namespace Nuvrel::DataModel::Objects
{
/// The history of a curve as a surface: a waterfall. Its y and z axes are the x and y axes of the curve.
///
/// Each sample is a clone of the curve. A new source or duration also fires the value-changed event.
class CCaptureSurfaceFromCurveOverTime final
    : public TCaptureHistory<SurfaceValue, IConstCaptureCurve, Math::CSweptCurvesFunction>
{
public:
    static constexpr int defaultRefreshTimeMs = 100;

    /// The provider must outlive the object.
    CCaptureSurfaceFromCurveOverTime(const IConstCaptureCurve* curve, System::ITimerProvider& timers);

private:
    void OnSourceChanged(const IConstCaptureCurve* curve) override;
    void OnDurationChanged() override { NotifyValueChanged(); }
    void Record(double seconds, const IConstCaptureCurve& curve) override;
};
} // namespace Nuvrel::DataModel::Objects
