/*
 * Finds the standard folders under HOME and the modules that the library and its host program were
 * loaded from. Paths are turned into the framework's notation before they leave. Both module
 * queries end in FindModule, which asks the dynamic linker what lies at an address.
 */
#include "foundation/system/Files.h"
#include "foundation/system/Native.h"

#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>
#include <sys/auxv.h>

namespace Nuvrel::System::Native
{
namespace
{

const char* GetNameInHomeFolder(StandardFolder folder)
{
    switch (folder)
    {
    case StandardFolder::AppData:
        return ".config";
    case StandardFolder::Documents:
        return "Documents";
    default:
        return R"(.local\share)";
    }
}

class CPosixEnvironment final : public IEnvironment
{
public:
    Core::CFilePath GetStandardFolder(StandardFolder folder) const override
    {
        const Core::CFilePath home = FromNativePath(std::getenv("HOME"));
        const Core::CFilePath path = home / GetNameInHomeFolder(folder);
        return !home.IsEmpty() && CreateFolderPath(path) ? path : Core::CFilePath();
    }

    // This object is a static one, so it lies inside the library.
    CModuleInfo GetLibrary() const override { return FindModule(this); }
    // The entry point in the auxiliary vector is an address inside the program itself.
    CModuleInfo GetHost() const override { return FindModule(reinterpret_cast<const void*>(getauxval(AT_ENTRY))); }

    // This build exists for the sanitizers, and has no desktop.
    bool Open(const Core::CCharString&) override { return false; }
};

constinit CPosixEnvironment environment;

} // namespace

CModuleInfo FindModule(const void* address)
{
    Dl_info module{};
    if (dladdr(address, &module) == 0)
    {
        return {};
    }
    std::error_code ignored;
    // Made absolute with links followed; if that fails the path is empty, but the base address is
    // still given.
    return {module.dli_fbase, FromNativePath(std::filesystem::canonical(module.dli_fname, ignored).native())};
}

IEnvironment& GetEnvironment()
{
    return environment;
}

} // namespace Nuvrel::System::Native
