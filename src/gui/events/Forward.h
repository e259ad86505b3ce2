#pragma once

#include <type_traits>

namespace Nuvrel::GUI
{

/// Calls a handler of a target, if there is a target.
template <class Target, class Event>
void Forward(std::type_identity_t<Target>* target, void (Target::*handler)(const Event&),
             const std::type_identity_t<Event>& event)
{
    if (target)
    {
        (target->*handler)(event);
    }
}

} // namespace Nuvrel::GUI
