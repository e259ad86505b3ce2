#pragma once

#include "foundation/commands/MemberCommand.h"
#include "foundation/threads/ThreadInvoker.h"

#include <memory>

namespace Nuvrel::System
{

/// A command that, each time it is executed, posts a call of a member function to another thread.
///
/// Calls that are still queued when the command is destroyed do nothing. Destroy it on the invoker's thread, where
/// none can be under way. The invoker and the object must outlive it.
template <class T>
class TAsyncCommand final : public Core::ICommand
{
public:
    TAsyncCommand(IThreadInvoker& target, T* object, void (T::*member)())
        : invoker(target), call(std::make_shared<Core::TCommand<T>>(object, member))
    {
    }

    void Execute() override
    {
        invoker.InvokeAsync([posted = std::weak_ptr(call)] {
            if (const auto alive = posted.lock())
            {
                alive->Execute();
            }
        });
    }

private:
    IThreadInvoker& invoker;
    const std::shared_ptr<Core::ICommand> call;
};

} // namespace Nuvrel::System
