/*
 * Registers window classes and records each success with its module, so that it can be
 * unregistered later. RegisterLibraryClass builds a name from the library's address and registers
 * it through the one manager, whose destructor unregisters what is left. The lock is held over the
 * system call and the map change together, so that threads cannot come between the two.
 */
#include "gui/services/WindowClassManager.h"

#include "foundation/system/ModuleInfo.h"

namespace Nuvrel::GUI
{

CWin32WindowClassManager& CWin32WindowClassManager::Instance()
{
    static CWin32WindowClassManager instance;
    return instance;
}

CWin32WindowClassManager::~CWin32WindowClassManager()
{
    UnregisterAll();
}

bool CWin32WindowClassManager::RegisterClass(const WNDCLASSA& description)
{
    const Core::CAutoLock guard(lock);
    if (!RegisterClassA(&description))
    {
        // A repeated registration ends here, which leaves the entry of the first one as it was.
        return false;
    }
    modules[description.lpszClassName] = description.hInstance;
    return true;
}

void CWin32WindowClassManager::UnregisterClass(const char* name)
{
    const Core::CAutoLock guard(lock);
    if (const auto found = modules.find(name); found != modules.end())
    {
        UnregisterClassA(name, found->second);
        modules.erase(found);
    }
}

void CWin32WindowClassManager::UnregisterAll()
{
    const Core::CAutoLock guard(lock);
    for (const auto& [name, instance] : modules)
    {
        UnregisterClassA(name.GetCString(), instance);
    }
    modules.clear();
}

HINSTANCE GetLibraryInstance()
{
    static const auto instance = static_cast<HINSTANCE>(System::GetModuleInfoFromAddress().handle);
    return instance;
}

Core::CCharString RegisterLibraryClass(const char* suffix, WNDPROC procedure, UINT style, HBRUSH background)
{
    auto name = Core::CCharString::Formatted("%p%s", static_cast<void*>(GetLibraryInstance()), suffix);

    WNDCLASSA description{};
    description.style = style;
    description.lpfnWndProc = procedure;
    description.hInstance = GetLibraryInstance();
    description.hbrBackground = background;
    description.lpszClassName = name.GetCString();
    // The result is ignored, since a second call with the same suffix is refused but its name
    // works; the procedure, style and background of the first call stay in force.
    CWin32WindowClassManager::Instance().RegisterClass(description);
    return name;
}

} // namespace Nuvrel::GUI
