#pragma once

#include "foundation/threads/TimerProvider.h"
#include "foundation/values/RefreshTime.h"

#include <atomic>

namespace Nuvrel::System
{

/// Turns any number of requests into at most one run of a command for each tick of a timer.
///
/// Execute only raises a flag, so it may be called on the audio thread. The command runs on the timer's thread.
class CTimerCommandAdapter final : public Core::ICommand, public virtual Core::IRefreshTime
{
public:
    static constexpr int DefaultRefreshTimeMs = 50;

    /// The provider must outlive the adapter.
    CTimerCommandAdapter(ITimerProvider& timers, Core::CAnyCommand deferred);

    /// Asks for a run at the next tick. A request made while the command runs brings another run.
    void Execute() override { pending = true; }

    /// Runs the command if it has been asked for, unless the adapter is paused.
    void OnTick();

    /// Restarts the timer, even with the period that it already has.
    void SetRefreshTime(int milliseconds) override { timer.SetPeriod(milliseconds); }
    int GetRefreshTime() const override { return timer.GetPeriod(); }

    /// A request waits while the adapter is paused, and is served at the first tick afterwards.
    void SetPaused(bool pause) { paused = pause; }
    bool IsPaused() const { return paused; }

private:
    std::atomic<bool> pending{false};
    std::atomic<bool> paused{false};
    const Core::CAnyCommand command;
    CScopedTimer timer;
};

} // namespace Nuvrel::System
