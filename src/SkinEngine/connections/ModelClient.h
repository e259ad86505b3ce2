#pragma once

#include "SkinEngine/model/MessageLogUser.h"
#include "foundation/events/Disconnect.h"

namespace Nuvrel::AppEngine
{
/// Code that a program brings to a skin, a custom action or a custom widget, and that finds its own model objects.
/// `Connection` is `IAppModelConnect`, or derives from it.
template <class Connection>
class TIModelClient : public virtual IMessageLogUser, public virtual Core::IDisconnect
{
public:
    /// Looks up the objects that it works on, tells its log what is wrong, and says whether it can work.
    /// It must ask for all of them even when it gets none: that is how the first pass learns their names.
    virtual bool Connect(Connection& connection) = 0;
};

/// For the first pass: lets a client ask for its objects, in silence, and leaves it disconnected.
template <class Connection>
void NoteUsedNames(TIModelClient<Connection>& client, std::type_identity_t<Connection>& connection)
{
    const CScopedMessageLog silence(client, nullptr);
    client.Connect(connection);
    client.Disconnect();
}

/// For the link phase: connects a client, which has the given log meanwhile.
template <class Connection>
bool ConnectWithLog(TIModelClient<Connection>& client, std::type_identity_t<Connection>& connection,
                    Core::IMessageLog* log)
{
    const CScopedMessageLog lent(client, log);
    return client.Connect(connection);
}
} // namespace Nuvrel::AppEngine
