/*
 * Runs a command through the plain function and untyped pointer that CThread takes.
 */
#include "foundation/threads/CommandThread.h"

namespace Nuvrel::System
{
namespace
{

bool RunCommand(void* command)
{
    if (command)
    {
        static_cast<Core::ICommand*>(command)->Execute();
    }
    return false;
}

} // namespace

// The base is initialised before the member, so body.Get() is read before body is moved from.
CCommandThread::CCommandThread(Core::CAnyCommand body, bool startNow)
    : CThread(RunCommand, body.Get(), false), command(std::move(body))
{
    if (startNow)
    {
        Start();
    }
}

} // namespace Nuvrel::System
