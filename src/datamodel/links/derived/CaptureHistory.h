#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "datamodel/capture/CaptureObjectWrapper.h"
#include "foundation/system/PreciseCPUWatch.h"
#include "foundation/threads/TimerProvider.h"
#include "foundation/values/RefreshTime.h"
#include "math/swept/SweptCurvesFunction.h"
#include "math/swept/SweptValues.h"

namespace Nuvrel::DataModel::Objects
{
/// A read-only function that shows the recent past of a source, sampled by a timer. It is never captured.
///
/// Its x axis is the time in seconds, from minus the duration up to 0 for the newest sample. Each sample fires the
/// value-changed event. The object and its source belong to the thread of the timer.
template <class T, class Source, class History>
class TCaptureHistory : public TBaseConstCaptureObject<T>,
                        public virtual TIConstCaptureObjectWrapper<T>,
                        public virtual Core::IRefreshTime
{
public:
    static constexpr int defaultDurationMs = 10000;

    /// However long the duration and however short the period, no more samples than this are kept.
    static constexpr int maxPointsCount = 1 << 20;

    /// The history itself, which changes with each sample.
    T GetValue() const final { return history; }

    /// Takes the other axes from the source's descriptor, and from its default the value before the oldest sample.
    /// The samples that are held stay. The source is not owned, and may be null.
    void SetSource(const Source* newSource);
    void Disconnect() final { SetSource(nullptr); }

    /// Forgets every sample. A negative duration counts as 0.
    void SetDuration(int milliseconds);
    int GetDuration() const { return durationMs; }

    /// A new period forgets every sample and restarts the timer. The present one changes nothing: a link from a real
    /// parameter writes the period at every move of its source, and moves within a millisecond give the same one.
    /// It is at least 1 ms.
    void SetRefreshTime(int milliseconds) final;
    int GetRefreshTime() const final { return timer.GetPeriod(); }

    /// Time goes on during a pause, which therefore leaves a gap between two samples.
    void SetPaused(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }

protected:
    TCaptureHistory(System::ITimerProvider& timers, int refreshTimeMs);

    /// Takes over the descriptor of a new source, or falls back to a default of 0 for null.
    virtual void OnSourceChanged(const Source* newSource) = 0;

    virtual void OnDurationChanged() {}
    virtual void Record(double seconds, const Source& sampled) = 0;

    History history;

private:
    void Resize();
    void Tick();

    const Source* source = nullptr;
    int durationMs = 0;
    bool paused = false;
    System::CPreciseCPUWatch clock;
    System::CScopedTimer timer;
};

extern template class TCaptureHistory<CurveValue, IConstCaptureParam, Math::CSweptValues>;
extern template class TCaptureHistory<SurfaceValue, IConstCaptureCurve, Math::CSweptCurvesFunction>;
} // namespace Nuvrel::DataModel::Objects
