#pragma once

#include "foundation/containers/NameMap.h"
#include "foundation/system/CriticalSection.h"
#include "foundation/system/windows/Win32.h"

namespace Nuvrel::GUI
{

/// Remembers the window classes that this library has registered, so that none is left in the host once the library
/// is unloaded. Any thread may call it.
class CWin32WindowClassManager
{
public:
    static CWin32WindowClassManager& Instance();

    ~CWin32WindowClassManager();

    /// False if the system refuses, as it does when the class exists; that one then stays usable.
    bool RegisterClass(const WNDCLASSA& description);

    /// Does nothing with a class that was not registered here.
    void UnregisterClass(const char* name);
    void UnregisterAll();

private:
    CWin32WindowClassManager() = default;

    System::CCriticalSection lock;
    Containers::TNameMap<HINSTANCE> modules;
};

/// The module of this library.
HINSTANCE GetLibraryInstance();

/// Makes sure that this library has a class without icon, cursor or menu, and returns its name. The name is the address
/// of the library and then the suffix, so that several copies of it in one process never share a class.
Core::CCharString RegisterLibraryClass(const char* suffix, WNDPROC procedure, UINT style = 0,
                                       HBRUSH background = nullptr);

} // namespace Nuvrel::GUI
