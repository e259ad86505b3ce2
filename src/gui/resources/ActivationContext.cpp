#include "gui/resources/ActivationContext.h"

#include "foundation/system/ModuleInfo.h"

#include <commctrl.h>

#include <memory>

namespace Nuvrel::GUI
{
namespace
{

constexpr WORD libraryManifestId = 2;

struct CContextReleaser
{
    void operator()(HANDLE context) const { ReleaseActCtx(context); }
};

using ActivationContext = std::unique_ptr<void, CContextReleaser>;

ActivationContext CreateLibraryContext()
{
    const System::CModuleInfo library = System::GetModuleInfoFromAddress();

    ACTCTXA description{};
    description.cbSize = sizeof description;
    description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    description.lpSource = library.path.GetCString();
    description.lpResourceName = MAKEINTRESOURCEA(libraryManifestId);
    description.hModule = static_cast<HMODULE>(library.handle);

    const HANDLE context = CreateActCtxA(&description);
    return ActivationContext(context == INVALID_HANDLE_VALUE ? nullptr : context);
}

} // namespace

CScopedActivationContext::CScopedActivationContext()
{
    const DWORD lastError = GetLastError();
    static const ActivationContext context = CreateLibraryContext();
    active = context && ActivateActCtx(context.get(), &cookie);
    SetLastError(lastError);
}

CScopedActivationContext::~CScopedActivationContext()
{
    if (active)
    {
        const DWORD lastError = GetLastError();
        DeactivateActCtx(0, cookie);
        SetLastError(lastError);
    }
}

void* FindSystemFunctionAddress(const char* library, const char* name)
{
    const CScopedActivationContext context;
    const HMODULE module = LoadLibraryA(library);
    return module ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
}

void InitializeCommonControls()
{
    static const auto initialize =
        FindSystemFunction<decltype(InitCommonControls)>("comctl32.dll", "InitCommonControls");
    if (initialize)
    {
        const CScopedActivationContext context;
        initialize();
    }
}

} // namespace Nuvrel::GUI
