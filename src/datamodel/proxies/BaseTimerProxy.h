#pragma once

#include "datamodel/capture/CaptureEvents.h"
#include "datamodel/capture/CaptureObjectProxy.h"
#include "foundation/system/Thread.h"
#include "foundation/threads/TimerProvider.h"
#include "foundation/values/RefreshTime.h"

#include <atomic>

namespace Nuvrel::DataModel
{
/// Carries the events of a source over to the thread of a timer: what the timer proxies of all kinds share.
///
/// An event of the source only raises a flag, so it may fire on the audio thread. A tick reports the state that it
/// finds, always in the order capture begin, value changed, capture end: any number of changes make one event, and a
/// gesture that fell between two ticks leaves only its value.
///
/// Create, use and destroy a proxy on the thread of its timer.
class CBaseTimerProxy : public TCaptureEvents<>, public virtual IProxyValueUpdate, public virtual Core::IRefreshTime
{
public:
    static constexpr int defaultRefreshTimeMs = 50;

    /// The tick.
    virtual void OnTimer();

    /// Restarts the timer. The period is passed on unchecked.
    void SetRefreshTime(int milliseconds) override { timer.SetPeriod(milliseconds); }
    int GetRefreshTime() const override { return timer.GetPeriod(); }

    /// The ticks of a paused proxy do nothing. The first one after the pause catches up with the source.
    void SetPaused(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }

protected:
    /// Starts in the captured state of the source, without announcing it.
    CBaseTimerProxy(Core::IEventProvider& sourceChanged, const Core::IConstCapture& source,
                    System::ITimerProvider& timers);

    /// Whether the source has changed since the last call.
    bool TakePendingChange() { return changePending.exchange(false); }

    /// Runs a write to the source, and overhears the one notification with which the source answers it.
    /// What another thread changes meanwhile is noted as usual.
    template <class Write>
    void WriteWithoutEcho(const Write& write)
    {
        awaitingEcho = System::CThread::GetCallingThreadId();
        write();
        awaitingEcho = noThread;
    }

    /// Captures or releases the source and this proxy together, so that the next tick has nothing to add.
    void ForwardCapture(Core::ICapture& source, bool capture);

private:
    static constexpr System::ThreadId noThread = 0;

    void OnSourceChanged();
    void AdoptCapturedState(const Core::IConstCapture& source);

    std::atomic<bool> changePending{false};
    std::atomic<bool> sourceCaptured{false};
    std::atomic<System::ThreadId> awaitingEcho{noThread};
    bool paused = false;

    Core::CCallbackHelper beginSubscription;
    Core::CCallbackHelper endSubscription;
    Core::CCallbackHelper changeSubscription;
    System::CScopedTimer timer;
};
} // namespace Nuvrel::DataModel
