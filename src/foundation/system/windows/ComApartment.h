#pragma once

#include "foundation/system/windows/Win32.h"

#include <objbase.h>

namespace Nuvrel::System
{

/// Keeps COM usable on this thread for a scope. A thread that is already in an apartment stays in it.
class CComApartment
{
public:
    CComApartment() : entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

    ~CComApartment()
    {
        if (entered)
            CoUninitialize();
    }

private:
    const bool entered;
};

} // namespace Nuvrel::System
