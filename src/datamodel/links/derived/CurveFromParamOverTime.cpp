/*
 * Records a parameter over time by adding its current value to `history` with a time in seconds; a
 * new source also replaces the default value and the y axis.
 */
#include "datamodel/links/derived/CurveFromParamOverTime.h"

namespace Nuvrel::DataModel::Objects
{
CCurveFromParamOverTime::CCurveFromParamOverTime(const IConstCaptureParam* param, System::ITimerProvider& timers)
    : TCaptureHistory(timers, defaultRefreshTimeMs)
{
    SetSource(param);
}

void CCurveFromParamOverTime::OnSourceChanged(const IConstCaptureParam* param)
{
    history.SetDefaultValue(param ? param->GetInfo().GetDefault() : 0);
    // Without a parameter the default becomes 0, but the y axis keeps its last description.
    if (param)
    {
        GetInfo().GetYInfo() = param->GetInfo();
    }
}

void CCurveFromParamOverTime::Record(double seconds, const IConstCaptureParam& param)
{
    history.AddValue(seconds, param.GetValue());
}
} // namespace Nuvrel::DataModel::Objects
