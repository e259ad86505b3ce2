#pragma once

#include "foundation/events/EventProvider.h"

namespace Nuvrel::DataModel
{
/// Something whose direction can be mirrored: a link, a control or an axis.
class IReverse
{
public:
    virtual ~IReverse() = default;

    /// Setting the present state does nothing.
    virtual void SetReverse(bool enable) = 0;
    virtual bool IsReverse() const = 0;

    /// Fired after each change of the state.
    virtual Core::IEventProvider& GetReverseChangedEventProvider() const = 0;
};
} // namespace Nuvrel::DataModel
