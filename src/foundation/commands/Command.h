#pragma once

#include "foundation/events/Notify.h"

#include <utility>

namespace Nuvrel::Core
{

/// Deferred work that is given its arguments when it runs. It can listen to an event with the same arguments.
template <class... Args>
class TIArgCommand : public TIArgNotify<Args...>
{
public:
    using Signature = void(Args...);

    virtual void Execute(Args... args) = 0;

    void Notify(Args... args) final { Execute(std::forward<Args>(args)...); }
};

/// A unit of deferred work: what events call, timers fire, and threads and thread invokers run.
class ICommand : public TIArgCommand<>
{
};

/// Deferred work with arguments and a result.
template <class Result, class... Args>
class TIArgReturnCommand
{
public:
    using Signature = Result(Args...);

    virtual ~TIArgReturnCommand() = default;

    virtual Result Execute(Args... args) = 0;
};

/// Deferred work with a result.
template <class Result>
using TIReturnCommand = TIArgReturnCommand<Result>;

} // namespace Nuvrel::Core
