#include "foundation/threads/TimerSchedule.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Nuvrel::System
{

void CTimerSchedule::Add(int periodMs, Core::ICommand& command)
{
    Timer timer{&command, periodMs, {}};
    timer.sinceLastTick.Start();

    const Core::CAutoLock guard(lock);
    if (const auto existing = std::ranges::find(timers, &command, &Timer::command); existing != timers.end())
    {
        *existing = timer;
    }
    else
    {
        timers.push_back(timer);
    }
}

void CTimerSchedule::Remove(const Core::ICommand& command)
{
    std::optional<CEvent> tickEnded;
    {
        const Core::CAutoLock guard(lock);
        std::erase_if(timers, [&](const Timer& timer) { return timer.command == &command; });
        if (ticking != &command || tickingThread == CThread::GetCallingThreadId())
        {
            return;
        }
        waitingForTick.push_back(&tickEnded.emplace());
    }
    // Without the lock, which the tick needs if it adds or removes a timer itself.
    tickEnded->Wait();
}

bool CTimerSchedule::RunNext()
{
    Core::ICommand* const command = BeginTick();
    if (!command)
    {
        return false;
    }
    command->Execute();
    EndTick();
    return true;
}

int CTimerSchedule::GetWaitTime()
{
    const Core::CAutoLock guard(lock);
    const Timer* const timer = FindMostUrgent();
    return timer ? static_cast<int>(std::ceil(std::max(timer->GetRemainingMs(), 0.0))) : NoTimeOut;
}

CTimerSchedule::Timer* CTimerSchedule::FindMostUrgent()
{
    return timers.empty() ? nullptr : &*std::ranges::min_element(timers, {}, &Timer::GetRemainingMs);
}

Core::ICommand* CTimerSchedule::BeginTick()
{
    // Found and claimed under one lock: Remove either comes first, or sees the claim and waits.
    const Core::CAutoLock guard(lock);
    Timer* const timer = FindMostUrgent();
    if (!timer || timer->GetRemainingMs() > 0.0)
    {
        return nullptr;
    }
    timer->sinceLastTick.Start();
    ticking = timer->command;
    tickingThread = CThread::GetCallingThreadId();
    return timer->command;
}

void CTimerSchedule::EndTick()
{
    const Core::CAutoLock guard(lock);
    if (!waitingForTick.empty())
    {
        // The removal holds even if the tick has just added its timer again.
        std::erase_if(timers, [this](const Timer& timer) { return timer.command == ticking; });
    }
    ticking = nullptr;
    for (CEvent* const waiting : waitingForTick)
    {
        waiting->Set();
    }
    waitingForTick.clear();
}

} // namespace Nuvrel::System
