#pragma once

#include "foundation/threads/TimerProvider.h"

#include <cstdint>
#include <vector>

namespace Nuvrel::Testing
{

/// Timers that tick only when the test says so, on the test's thread.
class CManualTimerProvider final : public System::ITimerProvider
{
public:
    using ITimerProvider::AddTimer;
    using ITimerProvider::RemoveTimer;

    /// Adding a command again restarts its timer with the new period.
    void AddTimer(int periodMs, Core::ICommand& command) override;
    void RemoveTimer(Core::ICommand& command) override;

    /// Runs every timer once, whatever its period, in the order of registration.
    void Tick();

    /// Lets time pass, running each timer whenever its period is over.
    void Advance(int milliseconds);

    int GetTimerCount() const { return static_cast<int>(timers.size()); }

    /// In the order of registration.
    std::vector<int> GetPeriods() const;

private:
    struct Timer
    {
        Core::ICommand* command;
        int periodMs;
        std::int64_t dueMs;
    };

    std::int64_t GetDueTime(int periodMs) const;

    std::vector<Timer> timers;
    std::int64_t nowMs = 0;
};

} // namespace Nuvrel::Testing
