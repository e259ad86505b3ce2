#pragma once

#include "foundation/system/windows/Win32.h"

#include <utility>

namespace Nuvrel::System
{

/// Owns a kernel handle.
class CHandle
{
public:
    /// Takes the result of a call that reports failure by either null or INVALID_HANDLE_VALUE.
    explicit CHandle(HANDLE result) : handle(result == INVALID_HANDLE_VALUE ? nullptr : result) {}
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;

    ~CHandle()
    {
        if (handle)
        {
            CloseHandle(handle);
        }
    }

    HANDLE Get() const { return handle; }

    /// Hands the handle over to the caller, who closes it.
    HANDLE Release() { return std::exchange(handle, nullptr); }
    explicit operator bool() const { return handle != nullptr; }

    /// The platform's result of waiting for the object; a negative time means no time-out.
    DWORD Wait(int milliseconds) const
    {
        return WaitForSingleObject(handle, milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds));
    }

private:
    HANDLE handle;
};

} // namespace Nuvrel::System
