#pragma once

#include "foundation/commands/AnyCommand.h"
#include "foundation/threads/ScopedTimer.h"
#include "foundation/threads/ThreadInvoker.h"

#include <atomic>

namespace Nuvrel::System
{

class ITimerProvider;

/// Brings any number of requests, from any thread, to the thread of an invoker as runs of one command, with at most one
/// run queued at a time: a stream of requests thus never floods that thread's queue.
///
/// A run takes back the request before it begins, so that a request made while it runs queues the next one, and the
/// last request is always followed by a run. The command is queued borrowed: the invoker must outlive this object, and
/// drop what it has queued before this object goes.
///
/// A queued run goes before the timers of its thread, so that a stream of requests queued one after another would keep
/// those timers from ever ticking. Given timers of the invoker's thread, a run therefore rests for a period: what is
/// requested meanwhile runs at the end of the rest, on a tick of those timers, and the queue is used again only once a
/// rest has passed without a request. The rests are only as prompt as those timers: timers that tick only when the
/// queue is empty hold every run back for as long as something else keeps the queue full.
class CCoalescedInvocation final : private Core::ICommand
{
public:
    CCoalescedInvocation(IThreadInvoker& invoker, Core::CAnyCommand command);

    /// With rests of the given length, timed by the provider, which must belong to the invoker's thread and outlive
    /// this object.
    CCoalescedInvocation(IThreadInvoker& invoker, ITimerProvider& restTimers, int restMs, Core::CAnyCommand command);

    /// For an invocation with rests: the rests that begin from now on are timed by these timers, which must belong to
    /// the invoker's thread and outlive this object. A rest under way ends on the timers that it began with. On the
    /// invoker's thread.
    void SetRestTimers(ITimerProvider& timers) { restTimers = &timers; }

    /// Queues a run unless one is queued or waits for the end of a rest. Any thread. False if the invoker could not
    /// queue it.
    bool Request();

    /// For after the invoker has dropped its queue, which may have held a run: the next request queues one again. On
    /// the invoker's thread, since it also ends a rest.
    void Forget();

private:
    enum class EState
    {
        Idle,
        Queued,
        Resting,
        RestingRequested, // Runs when the rest is over.
    };

    void Execute() override;
    void EndRest();

    IThreadInvoker& invoker;
    ITimerProvider* restTimers = nullptr;
    const int restMs = 0;
    const Core::CAnyCommand command;
    std::atomic<EState> state{EState::Idle};
    CScopedTimer rest; // Runs while the invocation rests.
};

} // namespace Nuvrel::System
