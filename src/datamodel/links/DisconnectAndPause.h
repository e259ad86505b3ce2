#pragma once

#include "foundation/events/Disconnect.h"

namespace Nuvrel::DataModel
{
/// Something that moves values between objects, and that its model can hold still, as it does while it loads a state.
class IDisconnectAndPause : public virtual Core::IDisconnect
{
public:
    /// Resuming catches up with the objects as they are by then. Setting the present state does nothing.
    virtual void Pause(bool pause) = 0;
};
} // namespace Nuvrel::DataModel
