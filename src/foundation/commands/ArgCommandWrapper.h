#pragma once

#include "foundation/commands/Command.h"
#include "foundation/ownership/Ownership.h"

#include <type_traits>
#include <utility>

namespace Nuvrel::Core
{

/// Stores an argument with a command that needs one, so that the pair can be posted to another thread.
///
/// A value is copied, and a reference must outlive the wrapper. A pointer may be handed over with the owned flag:
/// it is then deleted with the wrapper, as an array if it is a text.
template <class Command, class Signature = typename Command::Signature>
class TArgCommandWrapper;

template <class Command, class Arg>
class TArgCommandWrapper<Command, void(Arg)> final : public ICommand
{
public:
    TArgCommandWrapper(Command wrapped, Arg stored) : command(std::move(wrapped)), argument(std::forward<Arg>(stored))
    {
    }

    TArgCommandWrapper(Command wrapped, Arg stored, bool owned)
        requires std::is_pointer_v<Arg>
        : command(std::move(wrapped)), argument(stored), owner(std::make_unique<TOwnership<Pointee>>(stored, owned))
    {
    }

    void Execute() override { command.Execute(argument); }

private:
    using Pointee =
        std::conditional_t<std::is_convertible_v<Arg, const char*>, const char[], std::remove_pointer_t<Arg>>;

    Command command;
    Arg argument;
    std::unique_ptr<IDestroy> owner;
};

} // namespace Nuvrel::Core
