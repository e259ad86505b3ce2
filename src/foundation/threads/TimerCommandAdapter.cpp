/*
 * Serves requests at timer ticks, folding several into one run.
 */
#include "foundation/threads/TimerCommandAdapter.h"

namespace Nuvrel::System
{

CTimerCommandAdapter::CTimerCommandAdapter(ITimerProvider& timers, Core::CAnyCommand deferred)
    : command(std::move(deferred)), timer(timers, DefaultRefreshTimeMs, [this] { OnTick(); })
{
}

void CTimerCommandAdapter::OnTick()
{
    // Testing paused first keeps the request pending; clearing it before the run preserves a new
    // one.
    if (!paused && pending.exchange(false) && command)
    {
        command->Execute();
    }
}

} // namespace Nuvrel::System
