/*
 * Hands commands between threads through a deque. Running and clearing both take one command at a
 * time out under the lock and use it after the lock is released.
 */
#include "foundation/threads/CommandQueue.h"

namespace Nuvrel::System
{

void CCommandQueue::Push(Core::CAnyCommand command)
{
    if (command)
    {
        const Core::CAutoLock guard(lock);
        commands.push_back(std::move(command));
    }
}

bool CCommandQueue::RunNext()
{
    const Core::CAnyCommand command = Pop();
    if (!command)
    {
        return false;
    }
    command->Execute();
    return true;
}

void CCommandQueue::Clear()
{
    // What a dying command pushes meanwhile is discarded too.
    while (Pop())
    {
    }
}

Core::CAnyCommand CCommandQueue::Pop()
{
    const Core::CAutoLock guard(lock);
    if (commands.empty())
    {
        return nullptr;
    }
    Core::CAnyCommand oldest = std::move(commands.front());
    commands.pop_front();
    return oldest;
}

} // namespace Nuvrel::System
