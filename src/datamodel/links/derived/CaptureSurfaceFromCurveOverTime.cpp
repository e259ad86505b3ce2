/*
 * Records a curve over time by adding its current value to `history` with a time in seconds.
 * Before any listener hears of a new source, the default and the axes are matched to it. Without a
 * curve the default is 0 and the axes stay as they were.
 */
#include "datamodel/links/derived/CaptureSurfaceFromCurveOverTime.h"

#include "math/functions/ConstantFunction.h"

namespace Nuvrel::DataModel::Objects
{
CCaptureSurfaceFromCurveOverTime::CCaptureSurfaceFromCurveOverTime(const IConstCaptureCurve* curve,
                                                                   System::ITimerProvider& timers)
    : TCaptureHistory(timers, defaultRefreshTimeMs)
{
    SetSource(curve);
}

void CCaptureSurfaceFromCurveOverTime::OnSourceChanged(const IConstCaptureCurve* curve)
{
    history.SetDefaultFunction(Math::CConstantFunction(curve ? curve->GetInfo().GetYInfo().GetDefault() : 0));
    if (curve)
    {
        GetInfo().GetYInfo() = curve->GetInfo().GetXInfo();
        GetInfo().GetZInfo() = curve->GetInfo().GetYInfo();
    }
    // Must stay last: listeners that read the surface now find the new default and axes.
    NotifyValueChanged();
}

void CCaptureSurfaceFromCurveOverTime::Record(double seconds, const IConstCaptureCurve& curve)
{
    history.AddCurve(seconds, curve.GetValue());
}
} // namespace Nuvrel::DataModel::Objects
