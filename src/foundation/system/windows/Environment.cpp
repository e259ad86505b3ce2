/*
 * Finds the standard folders and the modules of the library and its host program, and opens
 * documents through the shell. Both module queries end in Describe, which turns a module handle
 * into its base and path. A folder or path that cannot be found comes back empty.
 */
#include "foundation/system/Native.h"
#include "foundation/system/windows/Win32.h"

#include <array>

#include <shellapi.h>
#include <shlobj.h>

namespace Nuvrel::System::Native
{
namespace
{

constexpr DWORD modulePathCapacity = 2048;
constexpr INT_PTR highestShellError = 32;

CModuleInfo Describe(HMODULE module)
{
    std::array<char, modulePathCapacity> path{};
    const DWORD length = GetModuleFileNameA(module, path.data(), modulePathCapacity);
    // A path that does not fit is cut off and its length given as the full capacity. On failure
    // the length is 0, and the zeroed buffer yields an empty path.
    const bool complete = length < modulePathCapacity;
    return {module, complete ? path.data() : ""};
}

int GetShellFolderId(StandardFolder folder)
{
    switch (folder)
    {
    case StandardFolder::AppData:
        return CSIDL_APPDATA;
    case StandardFolder::Documents:
        return CSIDL_PERSONAL;
    default:
        return CSIDL_COMMON_APPDATA;
    }
}

class CWindowsEnvironment final : public IEnvironment
{
public:
    Core::CFilePath GetStandardFolder(StandardFolder folder) const override
    {
        std::array<char, MAX_PATH> path{};
        const int id = GetShellFolderId(folder) | CSIDL_FLAG_CREATE;
        return SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path.data()) == S_OK ? path.data() : "";
    }

    // This object is a static one, so it lies inside the library.
    CModuleInfo GetLibrary() const override { return FindModule(this); }
    CModuleInfo GetHost() const override { return Describe(GetModuleHandleA(nullptr)); }

    bool Open(const Core::CCharString& fileOrAddress) override
    {
        const HINSTANCE result =
            ShellExecuteA(nullptr, "open", fileOrAddress.GetCString(), nullptr, nullptr, SW_SHOWNORMAL);
        // ShellExecuteA returns a number above 32 on success and an error code otherwise.
        return reinterpret_cast<INT_PTR>(result) > highestShellError;
    }
};

constinit CWindowsEnvironment environment;

} // namespace

CModuleInfo FindModule(const void* address)
{
    // Takes the argument as an address instead of a name, and adds no reference that would need
    // freeing.
    constexpr DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    return GetModuleHandleExA(flags, static_cast<const char*>(address), &module) ? Describe(module) : CModuleInfo();
}

IEnvironment& GetEnvironment()
{
    return environment;
}

} // namespace Nuvrel::System::Native
