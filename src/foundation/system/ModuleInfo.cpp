/*
 * Finds a module by address through Native, but takes this library and the host program from the
 * environment.
 */
#include "foundation/system/ModuleInfo.h"

#include "foundation/system/Native.h"

namespace Nuvrel::System
{

CModuleInfo GetModuleInfoFromAddress(const void* address)
{
    return address ? Native::FindModule(address) : GetEnvironment().GetLibrary();
}

CModuleInfo GetProcessModuleInfo()
{
    return GetEnvironment().GetHost();
}

const char* GetModuleInfoPath(const CModuleInfo& info)
{
    return info.path.GetCString();
}

const char* GetModuleInfoFileName(const CModuleInfo& info)
{
    // Points into the path's own buffer; without a separator it is the whole path.
    return info.path.GetCString() + (info.path.FindReverse(Core::CFilePath::Separator) + 1);
}

} // namespace Nuvrel::System
