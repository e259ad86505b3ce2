/*
 * Samples a source into a history: each Tick stamps it with the seconds of a clock that runs from
 * construction, has the derived Record store it, and then notifies. Duration and period together
 * decide how many points are held, so a change of either goes through Resize.
 */
#include "datamodel/links/derived/CaptureHistory.h"

#include <algorithm>

namespace Nuvrel::DataModel::Objects
{
namespace
{
constexpr double secondsPerMillisecond = 0.001;
} // namespace

template <class T, class Source, class History>
TCaptureHistory<T, Source, History>::TCaptureHistory(System::ITimerProvider& timers, int refreshTimeMs)
    : timer(timers, refreshTimeMs, [this] { Tick(); })
{
    // The derived part does not exist yet, so OnDurationChanged runs here in its empty base
    // version, and an override does not hear of the default duration.
    SetDuration(defaultDurationMs);
    clock.Start();
}

template <class T, class Source, class History>
void TCaptureHistory<T, Source, History>::SetSource(const Source* newSource)
{
    source = newSource;
    OnSourceChanged(source);
}

template <class T, class Source, class History>
void TCaptureHistory<T, Source, History>::SetDuration(int milliseconds)
{
    durationMs = std::max(milliseconds, 0);
    history.SetDuration(static_cast<float>(durationMs) * static_cast<float>(secondsPerMillisecond));
    Resize();
    this->GetInfo().GetXInfo() = CParamInfo(EParamType::Real, -durationMs * secondsPerMillisecond, 0, 0, "time", "s");
    OnDurationChanged();
}

template <class T, class Source, class History>
void TCaptureHistory<T, Source, History>::SetRefreshTime(int milliseconds)
{
    // The lower bound also keeps the division in Resize from meeting a period of 0 set here.
    const int period = std::max(milliseconds, 1);
    if (period != GetRefreshTime())
    {
        // Resize reads the period back from the timer, so the timer must have the new one first.
        timer.SetPeriod(period);
        Resize();
    }
}

template <class T, class Source, class History>
void TCaptureHistory<T, Source, History>::Resize()
{
    // 10000 ms at a period of 50 ms give 200 points; a duration shorter than the period gives 0.
    history.SetPointsCount(static_cast<unsigned>(std::min(durationMs / GetRefreshTime(), maxPointsCount)));
}

template <class T, class Source, class History>
void TCaptureHistory<T, Source, History>::Tick()
{
    if (!paused && source)
    {
        // Recorded before the event, so that a listener that reads the history finds the new
        // sample in it.
        Record(clock.GetElapsedMilliseconds() * secondsPerMillisecond, *source);
        this->NotifyValueChanged();
    }
}

template class TCaptureHistory<CurveValue, IConstCaptureParam, Math::CSweptValues>;
template class TCaptureHistory<SurfaceValue, IConstCaptureCurve, Math::CSweptCurvesFunction>;
} // namespace Nuvrel::DataModel::Objects
