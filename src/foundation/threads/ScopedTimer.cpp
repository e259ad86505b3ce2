/*
 * Keeps a command registered with a provider for as long as this object holds it. A non-null
 * command stands for a running timer, so each operation tests it before touching the provider.
 */
#include "foundation/threads/ScopedTimer.h"

#include "foundation/threads/TimerProvider.h"

namespace Nuvrel::System
{

CScopedTimer::CScopedTimer(ITimerProvider& timers, int periodMs, Core::CAnyCommand tick)
    : provider(&timers), period(periodMs), command(std::move(tick))
{
    if (command)
    {
        provider->AddTimer(period, *command);
    }
}

CScopedTimer& CScopedTimer::operator=(CScopedTimer&& other) noexcept
{
    if (this != &other)
    {
        // Compared before Stop, which empties command. Two empty timers also compare equal, and
        // SetPeriod then only stores the period.
        const bool sameCommand = command.Get() == other.command.Get();
        Stop();
        provider = other.provider;
        period = other.period;
        command = std::move(other.command);
        if (sameCommand)
        {
            // Providers know a timer by its command, so stopping the old one may have stopped the new one too.
            SetPeriod(period);
        }
    }
    return *this;
}

CScopedTimer::~CScopedTimer()
{
    Stop();
}

void CScopedTimer::SetPeriod(int periodMs)
{
    period = periodMs;
    if (command)
    {
        provider->RemoveTimer(*command);
        provider->AddTimer(period, *command);
    }
}

void CScopedTimer::Stop()
{
    if (command)
    {
        // Removed before it is let go, since the provider holds the command without owning it.
        provider->RemoveTimer(*command);
        command.Reset();
    }
}

} // namespace Nuvrel::System
