/*
 * Queues asynchronous commands and drains them at timer ticks, while synchronous ones go straight
 * to the target and may overtake those still queued.
 */
#include "foundation/threads/ThreadInvokerSerializer.h"

namespace Nuvrel::System
{

CThreadInvokerSerializer::CThreadInvokerSerializer(IThreadInvoker& invoker, ITimerProvider& provider, int periodMs)
    : target(invoker), timers(provider), refreshTimeMs(periodMs)
{
}

CThreadInvokerSerializer::~CThreadInvokerSerializer()
{
    Stop();
    Flush();
}

bool CThreadInvokerSerializer::Invoke(Core::CAnyCommand command)
{
    return target.Invoke(std::move(command));
}

bool CThreadInvokerSerializer::InvokeAsync(Core::CAnyCommand command)
{
    const bool valid = static_cast<bool>(command);
    queue.Push(std::move(command));
    return valid;
}

void CThreadInvokerSerializer::Start()
{
    // A second Start changes nothing, so the running timer keeps its phase.
    if (!started.exchange(true))
    {
        timer = CScopedTimer(timers, refreshTimeMs, *this);
    }
}

void CThreadInvokerSerializer::Stop()
{
    // Lowered first, so that a batch under way ends early instead of prolonging a removal that
    // waits for the tick.
    started = false;
    timer.Stop();
}

void CThreadInvokerSerializer::Flush()
{
    // A command of the batch may flush on the same thread, so this lock has to allow re-entry.
    const Core::CAutoLock guard(batchLock);
    queue.Clear();
}

void CThreadInvokerSerializer::Execute()
{
    const Core::CAutoLock guard(batchLock);
    while (started && queue.RunNext())
    {
    }
}

void CThreadInvokerSerializer::SetRefreshTime(int milliseconds)
{
    if (milliseconds != refreshTimeMs)
    {
        refreshTimeMs = milliseconds;
        timer.SetPeriod(milliseconds);
    }
}

} // namespace Nuvrel::System
