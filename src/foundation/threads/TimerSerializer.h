#pragma once

#include "foundation/threads/TimerProvider.h"
#include "foundation/values/Enable.h"

#include <list>

namespace Nuvrel::System
{

/// Drives any number of timers from a single one of another provider.
///
/// Periods are rounded up to a multiple of 10 ms, and the base timer runs at their greatest common divisor. Timers that
/// are due together tick in the order in which they were added. Use it on the thread of the base provider only.
class CTimerSerializer final : public ITimerProvider, public Core::ICommand, public Core::CEnable
{
public:
    /// The provider must outlive the serializer, or be replaced first.
    explicit CTimerSerializer(ITimerProvider& provider) : base(&provider) {}

    using ITimerProvider::AddTimer;
    using ITimerProvider::RemoveTimer;

    /// A command that is added twice has two timers.
    void AddTimer(int periodMs, Core::ICommand& command) override;

    /// Stops the first timer of the command.
    void RemoveTimer(Core::ICommand& command) override;

    /// A disabled serializer keeps its timers, but has none on the base provider. It starts enabled.
    void SetEnabled(bool enable) override;

    /// Moves to another base provider, and leaves the serializer enabled.
    void SetTimerProvider(ITimerProvider& provider);

    /// Makes every period start again now.
    void ResetCounters();

    /// The tick of the base timer.
    void Execute() override;

private:
    struct Timer
    {
        Core::ICommand* command;
        int periodMs;
        int elapsedMs = 0;
        Core::CCallbackHelper subscription{};
    };

    void Advance(Timer& timer) const;
    void UpdateBasePeriod();

    ITimerProvider* base;
    int basePeriodMs = 0;           // 0 while there are no timers.
    Core::CEventProvider baseTicks; // An event, because its round survives whatever a tick does to the timers.
    std::list<Timer> timers;
    CScopedTimer baseTimer;
};

} // namespace Nuvrel::System
