/*
 * Keeps timers in a list, with due times on a clock that only Advance moves. Tick ignores those
 * due times and leaves them as they are.
 */
#include "support/foundation/ManualTimerProvider.h"

#include <algorithm>

namespace Nuvrel::Testing
{

void CManualTimerProvider::AddTimer(int periodMs, Core::ICommand& command)
{
    // Keeps one timer per command; a command added again moves to the end of the order.
    RemoveTimer(command);
    timers.push_back({&command, periodMs, GetDueTime(periodMs)});
}

void CManualTimerProvider::RemoveTimer(Core::ICommand& command)
{
    std::erase_if(timers, [&](const Timer& timer) { return timer.command == &command; });
}

void CManualTimerProvider::Tick()
{
    // A tick may add and remove timers.
    for (const Timer& timer : std::vector(timers))
    {
        // The loop walks a copy, so a command removed earlier in this tick is skipped and a newly
        // added one waits for the next.
        if (std::ranges::count(timers, timer.command, &Timer::command) > 0)
        {
            timer.command->Execute();
        }
    }
}

void CManualTimerProvider::Advance(int milliseconds)
{
    const std::int64_t endMs = nowMs + milliseconds;
    while (!timers.empty())
    {
        Timer& next = *std::ranges::min_element(timers, {}, &Timer::dueMs);
        if (next.dueMs > endMs)
        {
            break;
        }
        nowMs = next.dueMs;
        // Rescheduled before it runs, because the command may change the list and invalidate the
        // reference. With periods 10 and 25, advancing 30 from 0 runs timers at 10, 20, 25 and 30.
        next.dueMs = GetDueTime(next.periodMs);
        next.command->Execute();
    }
    nowMs = endMs;
}

std::vector<int> CManualTimerProvider::GetPeriods() const
{
    std::vector<int> periods(timers.size());
    std::ranges::transform(timers, periods.begin(), &Timer::periodMs);
    return periods;
}

std::int64_t CManualTimerProvider::GetDueTime(int periodMs) const
{
    // At least 1 ms, or a period of 0 would keep Advance looping forever.
    return nowMs + std::max(periodMs, 1);
}

} // namespace Nuvrel::Testing
