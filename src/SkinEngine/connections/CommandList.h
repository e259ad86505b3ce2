#pragma once

#include "foundation/commands/Command.h"

#include <list>
#include <memory>

namespace Nuvrel::AppEngine
{
/// Work that waits for the end of a document, when all its objects exist. The result says whether it succeeded.
using IDeferredCommand = Core::TIReturnCommand<bool>;

/// Deferred commands in the order of their recording. Those that never ran are deleted with the list.
class CCommandList
{
public:
    void Add(std::unique_ptr<IDeferredCommand> command) { commands.push_back(std::move(command)); }

    /// Runs and deletes every command, also after one has failed, and tells whether all succeeded.
    bool Run();

    /// Deletes the commands without running them.
    void Clear() { commands.clear(); }

private:
    std::list<std::unique_ptr<IDeferredCommand>> commands;
};
} // namespace Nuvrel::AppEngine
