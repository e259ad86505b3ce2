#pragma once

#include "foundation/containers/NameMap.h"
#include "foundation/ownership/Ownership.h"
#include "foundation/runtime/InterfaceId.h"
#include "foundation/values/RefreshTime.h"

#include <memory>
#include <utility>

namespace Nuvrel::Runtime
{
/// An object that is asked at run time for the interfaces it offers.
class IDynamicObject
{
public:
    virtual ~IDynamicObject() = default;

    /// The interface whose `GetInterfaceId` is `typeId`, or null when it is not offered. It stays the object's.
    virtual const void* GetInterface(const char* typeId) const = 0;
    virtual void* GetInterface(const char* typeId) = 0;

    /// The same with the type: `object.GetInterface<Core::IRefreshTime>()`.
    /// An interface is found only as the type it was added as, not as one of its bases.
    template <class Interface>
    const Interface* GetInterface() const
    {
        return static_cast<const Interface*>(GetInterface(GetInterfaceId<Interface>()));
    }

    template <class Interface>
    Interface* GetInterface()
    {
        return static_cast<Interface*>(GetInterface(GetInterfaceId<Interface>()));
    }
};

/// A dynamic object put together from separate implementations, each of them owned or borrowed.
class CDynamicObject : public virtual IDynamicObject
{
public:
    /// Offers an implementation as `Interface`: `object.AddInterface<Core::IRefreshTime>(proxy)`.
    /// False when that interface is offered already; the first stays, and the new one is deleted if it is owned.
    template <class Interface>
    bool AddInterface(Core::TOwnership<std::type_identity_t<Interface>> implementation)
    {
        using Holder = Core::TOwnership<Interface>;
        return AddInterface(std::make_unique<Holder>(std::move(implementation)), GetInterfaceId<Interface>());
    }

    /// The same without the type. `holder` must hold exactly the type that `typeId` stands for.
    bool AddInterface(std::unique_ptr<Core::IVoid> holder, const char* typeId);

    /// Deletes the implementation if it is owned. Ignores an interface that is not offered.
    void RemoveInterface(const char* typeId) { interfaces.erase(typeId); }

    using IDynamicObject::GetInterface;
    const void* GetInterface(const char* typeId) const override { return Find(typeId); }
    void* GetInterface(const char* typeId) override { return Find(typeId); }

private:
    void* Find(const char* typeId) const;

    Containers::TNameMap<std::unique_ptr<Core::IVoid>> interfaces;
};

/// Lets skins set the refresh period of whatever `object` stands for.
bool AttachRefreshTime(CDynamicObject& object, Core::TOwnership<Core::IRefreshTime> refreshTime);
} // namespace Nuvrel::Runtime
