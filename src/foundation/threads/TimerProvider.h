#pragma once

#include "foundation/commands/MemberCommand.h"
#include "foundation/threads/ScopedTimer.h"

#include <type_traits>

namespace Nuvrel::System
{

/// Runs commands periodically, on the provider's thread.
///
/// Prefer a CScopedTimer, which cannot leave a dead command behind.
class ITimerProvider
{
public:
    virtual ~ITimerProvider() = default;

    /// Runs the command once in every period, starting one period from now. It is not owned, and must be removed
    /// before it dies.
    virtual void AddTimer(int periodMs, Core::ICommand& command) = 0;

    /// Stops the timer of the command, if it has one. A tick may remove any timer, its own included.
    virtual void RemoveTimer(Core::ICommand& command) = 0;

    /// Calls a member function periodically for as long as the result lives. With a null object, nothing is registered.
    template <class C>
    CScopedTimer AddTimer(int periodMs, std::type_identity_t<C>* object, void (C::*member)())
    {
        return object ? CScopedTimer(*this, periodMs, Core::TBoundMember(object, member)) : CScopedTimer();
    }

    /// Stops the timer of the command. If asked to, then deletes the command, registered or not.
    void RemoveTimer(Core::ICommand* command, bool deleteCommand)
    {
        if (const Core::TOwnership<Core::ICommand> removed{command, deleteCommand})
        {
            RemoveTimer(*removed);
        }
    }
};

} // namespace Nuvrel::System
