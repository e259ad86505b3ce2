#include "foundation/events/CallbackHelper.h"

namespace Nuvrel::Core
{

CCallbackHelper::CCallbackHelper(std::weak_ptr<IRegistrations> list, IRegistrations::Id registration)
    : registrations(std::move(list)), id(registration)
{
}

CCallbackHelper& CCallbackHelper::operator=(CCallbackHelper&& other) noexcept
{
    CCallbackHelper replaced(std::move(other));
    std::swap(registrations, replaced.registrations);
    std::swap(id, replaced.id);
    return *this;
}

CCallbackHelper::~CCallbackHelper()
{
    Disconnect();
}

void CCallbackHelper::Disconnect()
{
    if (const auto list = std::exchange(registrations, {}).lock())
    {
        list->Cancel(id);
    }
}

} // namespace Nuvrel::Core
