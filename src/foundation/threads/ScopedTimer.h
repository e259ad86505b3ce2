#pragma once

#include "foundation/commands/AnyCommand.h"

namespace Nuvrel::System
{

class ITimerProvider;

/// Keeps a command ticking for as long as it lives.
///
///     CScopedTimer timer{timers, 50, [this] { OnTimer(); }};
///
/// The provider must outlive it. Declare it after the members that the tick uses, so that it stops before they are
/// destroyed. A tick that stops its own timer destroys its lambda, and must not use the captures afterwards.
class [[nodiscard]] CScopedTimer
{
public:
    /// A timer that does not run.
    CScopedTimer() = default;
    CScopedTimer(ITimerProvider& timers, int periodMs, Core::CAnyCommand tick);
    CScopedTimer(CScopedTimer&& other) noexcept = default;
    CScopedTimer& operator=(CScopedTimer&& other) noexcept;
    ~CScopedTimer();

    /// Restarts a running timer with the given period, even if that is the present one.
    void SetPeriod(int periodMs);
    int GetPeriod() const { return period; }

    /// Stops the timer for good.
    void Stop();
    bool IsRunning() const { return static_cast<bool>(command); }

private:
    ITimerProvider* provider = nullptr;
    int period = 0;
    Core::CAnyCommand command;
};

} // namespace Nuvrel::System
