#pragma once

#include "foundation/threads/CommandQueue.h"
#include "foundation/threads/ThreadInvoker.h"

#include <atomic>

namespace Nuvrel::Testing
{

/// An invoker that runs synchronous commands at once, and keeps asynchronous ones until the test runs them.
///
/// Any thread may post to it.
class CManualInvoker final : public System::IThreadInvoker
{
public:
    bool Invoke(Core::CAnyCommand command) override
    {
        ++invokeCount;
        command->Execute();
        return true;
    }

    bool InvokeAsync(Core::CAnyCommand command) override
    {
        queue.Push(std::move(command));
        ++pendingCount;
        return true;
    }

    /// Runs the posted commands, and those that they post, and tells how many there were.
    int RunPending()
    {
        int count = 0;
        while (queue.RunNext())
        {
            --pendingCount;
            ++count;
        }
        return count;
    }

    int GetPendingCount() const { return pendingCount; }

    /// How many synchronous calls there have been.
    int GetInvokeCount() const { return invokeCount; }

private:
    System::CCommandQueue queue;
    std::atomic<int> pendingCount{0};
    std::atomic<int> invokeCount{0};
};

} // namespace Nuvrel::Testing
