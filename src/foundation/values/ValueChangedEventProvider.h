#pragma once

#include "foundation/events/EventProvider.h"

namespace Nuvrel::Core
{

/// Something whose value can be watched.
class IValueChangedEventProvider
{
public:
    virtual ~IValueChangedEventProvider() = default;

    /// Fired after each change, on the thread that made it.
    virtual IEventProvider& GetValueChangedEventProvider() const = 0;
};

} // namespace Nuvrel::Core
