#pragma once

#include "foundation/ownership/SingletonInstance.h"
#include "foundation/threads/MessageLoop.h"

namespace Nuvrel::System
{

/// A message loop that runs from the moment it is made. Share the one of the process through a CSharedMessageLoop.
class CMessageLoopThread final : public CMessageLoop
{
public:
    CMessageLoopThread() { Start(); }
};

/// A share in the process-wide message loop, whose thread ends with its last user.
using CSharedMessageLoop = Core::TSingletonInstance<CMessageLoopThread, CCriticalSection>;

} // namespace Nuvrel::System
