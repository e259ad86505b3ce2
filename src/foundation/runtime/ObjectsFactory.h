#pragma once

#include "foundation/runtime/ObjectFactory.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Nuvrel::Runtime
{
/// The registry of the classes that can be created from a stored identifier.
///
/// It has no lock: it is filled while the library loads (see `TStaticFactory`) and only read afterwards.
class CObjectsFactory final : public IObjectFactory
{
public:
    /// The process-wide registry.
    static CObjectsFactory& GetInstance();

    using IObjectFactory::CreateObject;
    void* CreateObject(std::string_view classId, std::string_view interfaceId) const override;

    /// `factory` is borrowed. False when the pair is taken, in which case the earlier factory stays.
    bool Register(std::string_view classId, std::string_view interfaceId, const IObjectFactory& factory);
    void Unregister(std::string_view classId, std::string_view interfaceId);

private:
    std::unordered_map<std::string, const IObjectFactory*> factories;
};

/// The operations of the process-wide `CObjectsFactory`.
[[nodiscard]] void* CreateObject(std::string_view id);
[[nodiscard]] void* CreateObject(std::string_view classId, std::string_view interfaceId);
bool Register(std::string_view classId, std::string_view interfaceId, const IObjectFactory& factory);
void Unregister(std::string_view classId, std::string_view interfaceId);

/// A new object of the class `classId`; null unless that class is registered for `Interface`.
template <class Interface>
std::unique_ptr<Interface> CreateObject(std::string_view classId)
{
    return std::unique_ptr<Interface>(static_cast<Interface*>(CreateObject(classId, GetInterfaceId<Interface>())));
}
} // namespace Nuvrel::Runtime
