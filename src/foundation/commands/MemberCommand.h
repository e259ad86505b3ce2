#pragma once

#include "foundation/commands/FunctionCommand.h"

#include <utility>

namespace Nuvrel::Core
{

/// A member function together with the object to call it on, which is neither owned nor checked.
template <class Object, class Member>
class TBoundMember
{
public:
    TBoundMember(Object* target, Member function) : object(target), member(function) {}

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const
    {
        return (object->*member)(std::forward<Args>(args)...);
    }

private:
    Object* object;
    Member member;
};

/// A command that calls a member function: `TCommand<CMeter> repaint{this, &CMeter::Repaint};`
template <class C>
using TCommand = TFunctionCommand<ICommand, TBoundMember<C, void (C::*)()>>;

/// The same for a member function with an argument.
template <class C, class Arg>
using TArgCommand = TFunctionCommand<TIArgCommand<Arg>, TBoundMember<C, void (C::*)(Arg)>>;

/// The same for a constant member function with an argument.
template <class C, class Arg>
using TConstArgCommand = TFunctionCommand<TIArgCommand<Arg>, TBoundMember<const C, void (C::*)(Arg) const>>;

/// The same for a member function with a result.
template <class C, class Result>
using TReturnCommand = TFunctionCommand<TIReturnCommand<Result>, TBoundMember<C, Result (C::*)()>>;

/// The same for a member function with an argument and a result.
template <class C, class Result, class Arg>
using TArgReturnCommand = TFunctionCommand<TIArgReturnCommand<Result, Arg>, TBoundMember<C, Result (C::*)(Arg)>>;

} // namespace Nuvrel::Core
