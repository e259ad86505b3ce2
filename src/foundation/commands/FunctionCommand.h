#pragma once

#include "foundation/commands/Command.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace Nuvrel::Core
{

/// Implements any of the command interfaces by calling a function object.
template <class Interface, class Function, class Signature = typename Interface::Signature>
class TFunctionCommand;

template <class Interface, class Function, class Result, class... Args>
class TFunctionCommand<Interface, Function, Result(Args...)> final : public Interface
{
public:
    /// Passes the arguments on to the constructor of the function object.
    template <class... Parts>
        requires std::constructible_from<Function, Parts...>
    explicit TFunctionCommand(Parts&&... parts) : function(std::forward<Parts>(parts)...)
    {
    }

    Result Execute(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }

private:
    Function function;
};

/// A lambda as a member that others borrow: `CCommand refresh{[this] { Refresh(); }};`
using CCommand = TFunctionCommand<ICommand, std::function<void()>>;

/// Makes a command of a lambda. Name the interface for the other shapes: `MakeCommand<TIReturnCommand<bool>>(...)`.
template <class Interface = ICommand, class Function>
std::unique_ptr<Interface> MakeCommand(Function function)
{
    return std::make_unique<TFunctionCommand<Interface, Function>>(std::move(function));
}

} // namespace Nuvrel::Core
