#pragma once

namespace Nuvrel::Core
{

/// Something that can be told of an event: a command, or an event provider that passes the news on.
template <class... Args>
class TIArgNotify
{
public:
    virtual ~TIArgNotify() = default;

    virtual void Notify(Args... args) = 0;
};

/// The listener of an event without arguments. It reads what it needs from the object that it watches.
using INotify = TIArgNotify<>;

} // namespace Nuvrel::Core
