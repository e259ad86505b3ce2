/*
 * Has the system name and create the file in one step; deleting it is left to the caller.
 */
#include "gui/resources/TemporaryFile.h"

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::GUI
{

std::string CreateTemporaryFile(const char* prefix)
{
    char folder[MAX_PATH + 1] = {};
    char path[MAX_PATH] = {};
    const DWORD length = GetTempPathA(sizeof folder, folder);
    // For a folder that does not fit, the length is the size needed.
    const bool created = length > 0 && length < sizeof folder && GetTempFileNameA(folder, prefix, 0, path) != 0;
    return created ? path : "";
}

} // namespace Nuvrel::GUI
