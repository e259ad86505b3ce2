#pragma once

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::GUI
{

/// Puts this library's manifest in force on the calling thread for as long as it lives, so that the dialogs and
/// controls made meanwhile have the themed look, whichever version of the common controls the host asked for.
///
/// In a module without a manifest (resource 2) it does nothing. It leaves the thread's last error alone.
class CScopedActivationContext
{
public:
    CScopedActivationContext();
    CScopedActivationContext(const CScopedActivationContext&) = delete;
    CScopedActivationContext& operator=(const CScopedActivationContext&) = delete;
    ~CScopedActivationContext();

private:
    ULONG_PTR cookie = 0;
    bool active = false;
};

/// The address of a function in the version of a system library that the manifest names, or null.
/// The library stays loaded, so the address may be kept.
void* FindSystemFunctionAddress(const char* library, const char* name);

/// The same with its type: `FindSystemFunction<decltype(GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA")`.
template <class Function>
Function* FindSystemFunction(const char* library, const char* name)
{
    return reinterpret_cast<Function*>(FindSystemFunctionAddress(library, name));
}

/// Makes the window classes of the common controls available. Call it before creating one of them.
void InitializeCommonControls();

} // namespace Nuvrel::GUI
