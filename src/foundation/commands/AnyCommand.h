#pragma once

#include "foundation/commands/FunctionCommand.h"
#include "foundation/ownership/Ownership.h"

#include <type_traits>
#include <utility>

namespace Nuvrel::Core
{

/// Whether Function can be the body of a command with the given signature.
template <class Function, class Signature>
inline constexpr bool IsCommandBody = false;

template <class Function, class Result, class... Args>
inline constexpr bool IsCommandBody<Function, Result(Args...)> = std::is_invocable_r_v<Result, Function&, Args...>;

template <class Function, class Command>
concept BodyOf = IsCommandBody<Function, typename Command::Signature>;

/// The parameter type of whatever accepts a command: a TOwnership that can also be made from a lambda.
///
///     invoker.InvokeAsync([this] { Refresh(); }); // Owned.
///     invoker.InvokeAsync(std::move(uniquePtr));  // Owned.
///     invoker.InvokeAsync(refreshCommand);        // Borrowed.
///     invoker.InvokeAsync({pointer, deleteAfter});
///
/// It holds an Interface; a lambda becomes a Command, which is that interface or derives from it.
template <class Interface, class Command = Interface>
class TAnyCommand : public TOwnership<Interface>
{
public:
    using TOwnership<Interface>::TOwnership;

    TAnyCommand(TOwnership<Interface> command) : TOwnership<Interface>(std::move(command)) {}

    template <BodyOf<Command> Function>
    TAnyCommand(Function function) : TOwnership<Interface>(MakeCommand<Command>(std::move(function)))
    {
    }
};

/// An owned or borrowed ICommand, or a lambda.
using CAnyCommand = TAnyCommand<ICommand>;

/// An owned or borrowed listener, or a lambda.
template <class... Args>
using TAnyListener = TAnyCommand<TIArgNotify<Args...>, TIArgCommand<Args...>>;

} // namespace Nuvrel::Core
