#pragma once

#include "foundation/events/Disconnect.h"
#include "foundation/events/EventProvider.h"

namespace Nuvrel::AppEngine
{
/// A subscription that a skin model can hold: it ends when it is disconnected or destroyed.
class CEventConnector final : public virtual Core::IDisconnect
{
public:
    /// The listener is a lambda, or a command that is owned or borrowed.
    CEventConnector(Core::IEventProvider& event, Core::TAnyListener<> listener)
        : subscription(event.Subscribe(std::move(listener)))
    {
    }

    void Disconnect() override { subscription.Disconnect(); }

private:
    Core::CCallbackHelper subscription;
};
} // namespace Nuvrel::AppEngine
