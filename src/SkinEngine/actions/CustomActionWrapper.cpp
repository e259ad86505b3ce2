/*
 * Forwards the command and the disconnection of a model's action to the custom action that it
 * owns, if any.
 */
#include "SkinEngine/actions/CustomActionWrapper.h"

namespace Nuvrel::AppEngine
{
CCustomActionWrapper::CCustomActionWrapper(std::unique_ptr<ICustomAction> wrapped) : action(std::move(wrapped))
{
    if (action)
        SetCommand([this] { action->Execute(); });
}

void CCustomActionWrapper::Disconnect()
{
    if (action)
        action->Disconnect();
}
} // namespace Nuvrel::AppEngine
