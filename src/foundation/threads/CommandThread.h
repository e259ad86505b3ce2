#pragma once

#include "foundation/commands/AnyCommand.h"
#include "foundation/system/Thread.h"

namespace Nuvrel::System
{

/// A thread that runs a command. An owned command is deleted with this object, so wait for the thread first.
class CCommandThread final : public CThread
{
public:
    CCommandThread(Core::CAnyCommand body, bool startNow);

private:
    const Core::CAnyCommand command;
};

} // namespace Nuvrel::System
