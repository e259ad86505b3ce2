/*
 * Logs one error: "gain: Unknown curve identifier (wrong object type)." for an object that exists,
 * or else a text that leaves kindWord out, which is then not read.
 */
#include "SkinEngine/model/TypedLookup.h"

#include "foundation/text/CharString.h"

namespace Nuvrel::AppEngine
{
void ReportFailedLookup(Core::IMessageLog& log, const char* id, bool objectExists, const char* kindWord)
{
    const Core::CCharString start = Core::CCharString(id) + ": Unknown ";
    const Core::CCharString message = objectExists ? start + kindWord + " identifier (wrong object type)."
                                                   : start + "identifier (object does not exist).";
    log.Log(Core::MessageLevel::Error, message.GetCString());
}
} // namespace Nuvrel::AppEngine
