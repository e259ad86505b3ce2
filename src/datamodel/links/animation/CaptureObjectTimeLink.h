#pragma once

#include "datamodel/links/BaseCaptureObjectLink.h"
#include "foundation/system/PreciseCPUWatch.h"
#include "foundation/threads/TimerProvider.h"
#include "foundation/values/RefreshTime.h"

namespace Nuvrel::DataModel
{
/// A link whose destination does not jump, but makes a transition to each new value. A derived class says what lies on
/// the way. It exists for parameters.
///
/// Progress is read from the clock, so a late tick does not stretch a transition. One that has started runs to its end
/// even if the link is disabled or paused meanwhile, and a destination that is held is released only then.
template <class Source, class Destination>
class TCaptureObjectTimeLink : public TBaseCaptureObjectLink<Source, Destination>, public virtual Core::IRefreshTime
{
public:
    static constexpr int defaultDurationMs = 250;
    static constexpr int defaultRefreshTimeMs = 50;

    /// The provider must outlive the link, and tick on the thread of the two ends.
    explicit TCaptureObjectTimeLink(System::ITimerProvider& timers, const Source* initialSource = nullptr,
                                    Destination* initialDestination = nullptr);

    /// With 0 or less the destination follows at once. A running transition takes the new length at its next tick.
    void SetDuration(int milliseconds) { durationMs = milliseconds; }
    int GetDuration() const { return durationMs; }

    void SetRefreshTime(int milliseconds) final;
    int GetRefreshTime() const final { return timer.GetPeriod(); }

    /// True while the link writes its destination, whose listeners can so tell those writes from any other.
    bool IsApplying() const { return applying; }

protected:
    /// Notes where a transition would start and end. False if there is no way to go.
    virtual bool StartTransition() = 0;

    /// Writes the destination for a progress from 0 to 1. False, without a write, if it has already arrived.
    virtual bool ApplyProgress(double progress) = 0;

private:
    void Update() final;
    void OnDestinationChanged() final;
    void OnSourceCaptureBegin() final;
    void OnSourceCaptureEnd() final;
    void RequestRelease() final;

    void Tick();
    double GetProgress() const;
    void ReleaseIfDue();

    System::CPreciseCPUWatch clock;
    int durationMs = defaultDurationMs;
    bool transitionRunning = false;
    bool applying = false;
    bool captureEndPending = false;
    System::CScopedTimer timer;
};

extern template class TCaptureObjectTimeLink<Objects::IConstCaptureParam, Objects::ICaptureParam>;
} // namespace Nuvrel::DataModel
