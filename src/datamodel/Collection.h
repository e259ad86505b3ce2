#pragma once

#include "foundation/containers/Count.h"
#include "foundation/events/Disconnect.h"
#include "foundation/events/EventProvider.h"

namespace Nuvrel::DataModel
{
/// A run of like groups of objects, such as the bands of an equalizer, whose length can change while a skin is shown.
class IConstCollection : public virtual Containers::IConstCount, public virtual Core::IDisconnect
{
public:
    /// Fired with the new count before it takes effect, while listeners can still let go of the items about to vanish.
    virtual Core::TIArgEventProvider<int>& GetCountChangingEventProvider() const = 0;

    /// Fired after the count has changed.
    virtual Core::IEventProvider& GetCountChangedEventProvider() const = 0;
};

/// A collection whose count can be set.
class ICollection : public virtual IConstCollection, public virtual Containers::ICount
{
};
} // namespace Nuvrel::DataModel
