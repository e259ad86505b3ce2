#include "foundation/threads/CoalescedInvocation.h"

#include <utility>

namespace Nuvrel::System
{

CCoalescedInvocation::CCoalescedInvocation(IThreadInvoker& invoker, Core::CAnyCommand command)
    : invoker(invoker), command(std::move(command))
{
}

bool CCoalescedInvocation::Request()
{
    if (queued.exchange(true))
        return true;
    if (invoker.InvokeAsync(static_cast<Core::ICommand&>(*this)))
        return true;
    queued = false;
    return false;
}

void CCoalescedInvocation::Execute()
{
    // Before the command reads what has changed: a change made from here on queues another run.
    queued = false;
    command->Execute();
}

} // namespace Nuvrel::System
