#pragma once

#include "foundation/commands/Command.h"
#include "foundation/system/CriticalSection.h"
#include "foundation/system/Event.h"
#include "foundation/system/PreciseCPUWatch.h"
#include "foundation/system/Thread.h"

#include <vector>

namespace Nuvrel::System
{

/// The timers of a message loop: any thread adds and removes them, and one thread runs them.
///
/// A period counts from the start of the previous tick, so a late timer stays late and never ticks twice to catch up.
/// No lock is held during a tick.
class CTimerSchedule
{
public:
    /// Starts the timer of the command, or restarts it with the new period.
    void Add(int periodMs, Core::ICommand& command);

    /// Stops the timer. If its tick is under way on another thread, waits for that to end.
    void Remove(const Core::ICommand& command);

    /// Runs the timer that is most overdue. False if none is due.
    bool RunNext();

    /// The milliseconds until a timer is due, rounded up, or NoTimeOut if there is none.
    int GetWaitTime();

private:
    struct Timer
    {
        Core::ICommand* command;
        int periodMs;
        CPreciseCPUWatch sinceLastTick;

        double GetRemainingMs() const { return periodMs - sinceLastTick.GetElapsedMilliseconds(); }
    };

    Timer* FindMostUrgent();
    Core::ICommand* BeginTick();
    void EndTick();

    CCriticalSection lock;
    std::vector<Timer> timers;
    const Core::ICommand* ticking = nullptr;
    ThreadId tickingThread = 0;
    std::vector<CEvent*> waitingForTick;
};

} // namespace Nuvrel::System
