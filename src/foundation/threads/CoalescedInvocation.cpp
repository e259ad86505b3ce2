/*
 * Merges requests into single runs of a command by means of one atomic state. Request moves it
 * from Idle to Queued or from Resting to RestingRequested, and the thread that makes the move is
 * the one that queues. Execute and EndRest take the request back before they run the command.
 */
#include "foundation/threads/CoalescedInvocation.h"

#include "foundation/threads/TimerProvider.h"

#include <utility>

namespace Nuvrel::System
{

CCoalescedInvocation::CCoalescedInvocation(IThreadInvoker& invoker, Core::CAnyCommand command)
    : invoker(invoker), command(std::move(command))
{
}

CCoalescedInvocation::CCoalescedInvocation(IThreadInvoker& invoker, ITimerProvider& restTimers, int restMs,
                                           Core::CAnyCommand command)
    : invoker(invoker), restTimers(&restTimers), restMs(restMs), command(std::move(command))
{
}

bool CCoalescedInvocation::Request()
{
    EState seen = state;
    for (;;)
    {
        switch (seen)
        {
        case EState::Idle:
            // A failed exchange loads the current state into seen, so the next round decides on
            // what another thread has just set.
            if (!state.compare_exchange_weak(seen, EState::Queued))
                continue;
            if (invoker.InvokeAsync(static_cast<Core::ICommand&>(*this)))
                return true;
            // Left at Queued, the state would make later requests return true with no run to come.
            state = EState::Idle;
            return false;
        case EState::Resting:
            if (!state.compare_exchange_weak(seen, EState::RestingRequested))
                continue;
            return true;
        case EState::Queued:
        case EState::RestingRequested:
            return true;
        }
    }
}

void CCoalescedInvocation::Forget()
{
    // A timer left running would go on ticking in Idle, where EndRest does nothing and does not
    // stop it.
    rest.Stop();
    state = EState::Idle;
}

void CCoalescedInvocation::Execute()
{
    // Before the command reads what has changed: a change made from here on asks for another run.
    if (!restTimers)
    {
        state = EState::Idle;
        command->Execute();
        return;
    }
    state = EState::Resting;
    if (!rest.IsRunning())
        rest = CScopedTimer(*restTimers, restMs, Core::TBoundMember(this, &CCoalescedInvocation::EndRest));
    command->Execute();
}

void CCoalescedInvocation::EndRest()
{
    EState seen = EState::Resting;
    // The strong form is needed without a loop: a spurious failure would leave seen at Resting,
    // and neither branch would be taken.
    if (state.compare_exchange_strong(seen, EState::Idle))
    {
        rest.Stop();
        return;
    }
    if (seen == EState::RestingRequested)
    {
        // The next rest begins with this run, on the same timer.
        state = EState::Resting;
        command->Execute();
    }
}

} // namespace Nuvrel::System
