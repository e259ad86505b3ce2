#pragma once

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::GUI
{

/// One window message, and the answer that the window procedure will give to it.
class INativeEvent
{
public:
    virtual ~INativeEvent() = default;

    virtual UINT GetMessage() const = 0;
    virtual WPARAM GetWParam() const = 0;
    virtual LPARAM GetLParam() const = 0;
    virtual HWND GetHandle() const = 0;

    /// It starts at 0.
    virtual LRESULT GetResult() const = 0;
    virtual void SetResult(LRESULT result) = 0;
};

/// Something that happened to an object. Events live for one message: do not keep them.
class IEvent
{
public:
    virtual ~IEvent() = default;

    /// The message behind the event, which a handler may pass on or answer.
    virtual INativeEvent& GetNativeEvent() const = 0;
};

} // namespace Nuvrel::GUI
