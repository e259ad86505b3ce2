/*
 * Empties the queue from the front, one command at a time, so commands added meanwhile still run
 * in this call.
 */
#include "SkinEngine/connections/CommandList.h"

namespace Nuvrel::AppEngine
{
bool CCommandList::Run()
{
    bool succeeded = true;
    while (!commands.empty())
    {
        const std::unique_ptr<IDeferredCommand> command = std::move(commands.front());
        commands.pop_front();
        succeeded &= command->Execute();
    }
    return succeeded;
}
} // namespace Nuvrel::AppEngine
