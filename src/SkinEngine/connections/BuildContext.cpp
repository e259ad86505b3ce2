/*
 * Looks an identifier up in the naming model, but has the model being filled keep the record
 * alive: with a host these are two different models.
 */
#include "SkinEngine/connections/BuildContext.h"

namespace Nuvrel::AppEngine
{
Runtime::IDynamicObject* CBuildContext::Resolve(const char* id) const
{
    Runtime::IDynamicObject* const record = GetObjects().Find(id);
    if (record)
        model.KeepAlive(*record);
    return record;
}

void CBuildContext::Log(Core::MessageLevel level, const Core::CCharString& text) const
{
    if (log)
        log->Log(level, text.GetCString());
}
} // namespace Nuvrel::AppEngine
