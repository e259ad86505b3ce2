#pragma once

#include "foundation/runtime/InterfaceId.h"

#include <new>
#include <string_view>

namespace Nuvrel::Runtime
{
/// Creates objects from identifiers, which are compared byte for byte.
class IObjectFactory
{
public:
    virtual ~IObjectFactory() = default;

    /// A pointer to the requested interface of a new object, or null. The caller owns the object and deletes it
    /// through that interface, which `Runtime::CreateObject<Interface>` takes care of.
    [[nodiscard]] virtual void* CreateObject(std::string_view classId, std::string_view interfaceId) const = 0;

    /// For a class that is its own interface.
    [[nodiscard]] void* CreateObject(std::string_view id) const { return CreateObject(id, id); }
};

/// Creates default-constructed objects of one class, seen through one interface.
/// The class states its identifier as `static constexpr const char* ClassId`.
template <class Class, class Interface>
class TObjectFactory final : public IObjectFactory
{
public:
    static const TObjectFactory& GetInstance()
    {
        static const TObjectFactory instance;
        return instance;
    }

    using IObjectFactory::CreateObject;

    void* CreateObject(std::string_view classId, std::string_view interfaceId) const override
    {
        if (classId != Class::ClassId || interfaceId != GetInterfaceId<Interface>())
        {
            return nullptr;
        }
        return static_cast<Interface*>(new (std::nothrow) Class());
    }

private:
    TObjectFactory() = default;
};
} // namespace Nuvrel::Runtime
