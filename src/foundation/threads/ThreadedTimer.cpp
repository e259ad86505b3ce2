/*
 * Ties an enabled flag to the thread of a message loop, and notifies after the loop has been
 * started or stopped.
 */
#include "foundation/threads/ThreadedTimer.h"

namespace Nuvrel::System
{

CThreadedTimer::CThreadedTimer(IThreadInvoker& invoker, bool enable) : timers(loop, invoker)
{
    SetEnabled(enable);
}

void CThreadedTimer::SetEnabled(bool enable)
{
    // Enabled begins false, so constructing with false returns here.
    if (enabled.exchange(enable) == enable)
    {
        return;
    }
    if (enable)
    {
        loop.Start();
    }
    else
    {
        loop.Stop();
    }
    enableChanged.Notify();
}

} // namespace Nuvrel::System
