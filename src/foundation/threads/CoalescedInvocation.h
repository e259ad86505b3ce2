#pragma once

#include "foundation/commands/AnyCommand.h"
#include "foundation/threads/ThreadInvoker.h"

#include <atomic>

namespace Nuvrel::System
{

/// Brings any number of requests, from any thread, to the thread of an invoker as runs of one command, with at most one
/// run queued at a time: a stream of requests thus never floods that thread's queue.
///
/// A run takes back the request before it begins, so that a request made while it runs queues the next one, and the
/// last request is always followed by a run. The command is queued borrowed: the invoker must outlive this object, and
/// drop what it has queued before this object goes.
class CCoalescedInvocation final : private Core::ICommand
{
public:
    CCoalescedInvocation(IThreadInvoker& invoker, Core::CAnyCommand command);

    /// Queues a run unless one is queued already. Any thread. False if the invoker could not queue it.
    bool Request();

    /// For after the invoker has dropped its queue, which may have held a run: the next request queues one again.
    void Forget() { queued = false; }

private:
    void Execute() override;

    IThreadInvoker& invoker;
    const Core::CAnyCommand command;
    std::atomic<bool> queued{false};
};

} // namespace Nuvrel::System
