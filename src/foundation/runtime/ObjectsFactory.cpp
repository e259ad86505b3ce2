#include "foundation/runtime/ObjectsFactory.h"

namespace Nuvrel::Runtime
{
namespace
{
std::string MakeKey(std::string_view classId, std::string_view interfaceId)
{
    return std::string(classId).append("-").append(interfaceId);
}
} // namespace

CObjectsFactory& CObjectsFactory::GetInstance()
{
    static CObjectsFactory instance;
    return instance;
}

void* CObjectsFactory::CreateObject(std::string_view classId, std::string_view interfaceId) const
{
    const auto found = factories.find(MakeKey(classId, interfaceId));
    return found != factories.end() ? found->second->CreateObject(classId, interfaceId) : nullptr;
}

bool CObjectsFactory::Register(std::string_view classId, std::string_view interfaceId, const IObjectFactory& factory)
{
    return factories.try_emplace(MakeKey(classId, interfaceId), &factory).second;
}

void CObjectsFactory::Unregister(std::string_view classId, std::string_view interfaceId)
{
    factories.erase(MakeKey(classId, interfaceId));
}

void* CreateObject(std::string_view id)
{
    return CObjectsFactory::GetInstance().CreateObject(id);
}

void* CreateObject(std::string_view classId, std::string_view interfaceId)
{
    return CObjectsFactory::GetInstance().CreateObject(classId, interfaceId);
}

bool Register(std::string_view classId, std::string_view interfaceId, const IObjectFactory& factory)
{
    return CObjectsFactory::GetInstance().Register(classId, interfaceId, factory);
}

void Unregister(std::string_view classId, std::string_view interfaceId)
{
    CObjectsFactory::GetInstance().Unregister(classId, interfaceId);
}
} // namespace Nuvrel::Runtime
