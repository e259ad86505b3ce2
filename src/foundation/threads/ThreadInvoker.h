#pragma once

#include "foundation/commands/AnyCommand.h"

namespace Nuvrel::System
{

/// Runs commands on one particular thread. Any thread may call it.
///
/// An owned command, a lambda included, is deleted after it has run, or when it is discarded. A borrowed one must live
/// until then.
class IThreadInvoker
{
public:
    virtual ~IThreadInvoker() = default;

    /// Runs the command and waits for it; on the invoker's own thread it runs at once. False if it could not be run.
    virtual bool Invoke(Core::CAnyCommand command) = 0;

    /// Queues the command, behind those that this thread queued before. False if it could not be queued.
    virtual bool InvokeAsync(Core::CAnyCommand command) = 0;
};

} // namespace Nuvrel::System
