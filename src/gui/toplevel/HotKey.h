#pragma once

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::GUI
{

/// Keeps a system-wide hot key registered with a window for as long as it lives.
class CHotKey
{
public:
    /// Takes the MOD_ flags and a virtual key.
    CHotKey(HWND window, UINT modifiers, UINT key);
    CHotKey(const CHotKey&) = delete;
    CHotKey& operator=(const CHotKey&) = delete;
    ~CHotKey();

    /// False if the system refused, as it does when the combination is taken.
    bool IsRegistered() const { return registered; }

private:
    HWND window;
    ATOM atom; // The identifier: a library must use a global atom, so as not to clash with those of its host.
    bool registered;
};

} // namespace Nuvrel::GUI
