#pragma once

#include "foundation/commands/AnyCommand.h"
#include "foundation/system/CriticalSection.h"

#include <deque>

namespace Nuvrel::System
{

/// Commands on their way to another thread, oldest first.
///
/// Any thread may use it. Its lock is never held while a command runs or is deleted, so posting never waits for one.
class CCommandQueue
{
public:
    /// A null command is ignored.
    void Push(Core::CAnyCommand command);

    /// Runs the oldest command and lets go of it. False if there was none.
    bool RunNext();

    /// Lets go of every command without running it.
    void Clear();

private:
    Core::CAnyCommand Pop();

    CCriticalSection lock;
    std::deque<Core::CAnyCommand> commands;
};

} // namespace Nuvrel::System
