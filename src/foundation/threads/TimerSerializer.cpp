#include "foundation/threads/TimerSerializer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Nuvrel::System
{
namespace
{

constexpr int resolutionMs = 10;
constexpr int longestPeriodMs = std::numeric_limits<int>::max() / 2 - resolutionMs; // Two still add up in an int.

int RoundPeriod(int periodMs)
{
    return (std::clamp(periodMs, 1, longestPeriodMs) + resolutionMs - 1) / resolutionMs * resolutionMs;
}

} // namespace

void CTimerSerializer::AddTimer(int periodMs, Core::ICommand& command)
{
    Timer& timer = timers.emplace_back(Timer{&command, RoundPeriod(periodMs)});
    timer.subscription = baseTicks.Subscribe([this, &timer] { Advance(timer); });
    UpdateBasePeriod();
}

void CTimerSerializer::RemoveTimer(Core::ICommand& command)
{
    if (const auto timer = std::ranges::find(timers, &command, &Timer::command); timer != timers.end())
    {
        timers.erase(timer);
        UpdateBasePeriod();
    }
}

void CTimerSerializer::SetEnabled(bool enable)
{
    if (enable != IsEnabled())
    {
        baseTimer = enable && !timers.empty() ? CScopedTimer(*base, basePeriodMs, *this) : CScopedTimer();
        CEnable::SetEnabled(enable);
    }
}

void CTimerSerializer::SetTimerProvider(ITimerProvider& provider)
{
    SetEnabled(false);
    base = &provider;
    SetEnabled(true);
}

void CTimerSerializer::ResetCounters()
{
    for (Timer& timer : timers)
    {
        timer.elapsedMs = 0;
    }
}

void CTimerSerializer::Execute()
{
    baseTicks.Notify();
}

void CTimerSerializer::Advance(Timer& timer) const
{
    timer.elapsedMs += basePeriodMs;
    if (timer.elapsedMs >= timer.periodMs)
    {
        timer.elapsedMs = 0;
        timer.command->Execute();
    }
}

void CTimerSerializer::UpdateBasePeriod()
{
    int periodMs = 0;
    for (const Timer& timer : timers)
    {
        periodMs = std::gcd(periodMs, timer.periodMs);
    }
    if (std::exchange(basePeriodMs, periodMs) != periodMs && IsEnabled())
    {
        SetEnabled(false);
        SetEnabled(true);
    }
}

} // namespace Nuvrel::System
