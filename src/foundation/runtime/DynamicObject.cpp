#include "foundation/runtime/DynamicObject.h"

namespace Nuvrel::Runtime
{
bool CDynamicObject::AddInterface(std::unique_ptr<Core::IVoid> holder, const char* typeId)
{
    return holder && interfaces.try_emplace(typeId, std::move(holder)).second;
}

void* CDynamicObject::Find(const char* typeId) const
{
    const auto found = interfaces.find(typeId);
    return found != interfaces.end() ? found->second->GetVoidPointer() : nullptr;
}

bool AttachRefreshTime(CDynamicObject& object, Core::TOwnership<Core::IRefreshTime> refreshTime)
{
    return object.AddInterface<Core::IRefreshTime>(std::move(refreshTime));
}
} // namespace Nuvrel::Runtime
