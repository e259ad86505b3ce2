#pragma once

#include "SkinEngine/connections/AppModelConnect.h"
#include "SkinEngine/connections/ModelClient.h"
#include "foundation/containers/NamedAttributes.h"

#include <memory>

namespace Nuvrel::AppEngine
{
/// An action of a type that the program has registered, for what a skin cannot do without code.
class ICustomAction : public virtual TIModelClient<IAppModelConnect>
{
public:
    /// Runs on the model's thread. It may be called although `Connect` failed, and after `Disconnect`.
    virtual void Execute() = 0;
};

/// Creates the actions of one type.
class ICustomActionFactory : public virtual IMessageLogUser
{
public:
    /// From the attributes of an ACTION element, once in each pass. Null refuses them; the factory logs why.
    virtual std::unique_ptr<ICustomAction> Create(const Containers::IConstNamedAttributes& attributes) const = 0;
};

/// The base of custom actions, which keeps their log.
class CBaseCustomAction : public CMessageLogUser, public virtual ICustomAction
{
};

/// The base of their factories, which keeps their log.
class CBaseCustomActionFactory : public CMessageLogUser, public virtual ICustomActionFactory
{
};
} // namespace Nuvrel::AppEngine
