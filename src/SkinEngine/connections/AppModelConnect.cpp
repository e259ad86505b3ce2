/*
 * Both views read from the borrowed context: threads and timers come from the model being filled,
 * identifiers from the naming model, which is the host while a collection item's content is built.
 */
#include "SkinEngine/connections/AppModelConnect.h"

#include "SkinEngine/connections/BuildContext.h"

namespace Nuvrel::AppEngine
{
System::IThreadInvoker& CBaseAppModel::GetThreadInvoker() const
{
    return context.GetModel().GetThreadInvoker();
}

System::ITimerProvider& CBaseAppModel::GetTimerProvider() const
{
    return context.GetModel().GetTimerProvider();
}

Runtime::IDynamicObject* CPreProAppModel::GetObject(const char* id)
{
    context.GetExposure().AddUsedName(id);
    return nullptr;
}

Runtime::IDynamicObject* CLinkAppModel::GetObject(const char* id)
{
    return context.Resolve(id);
}
} // namespace Nuvrel::AppEngine
