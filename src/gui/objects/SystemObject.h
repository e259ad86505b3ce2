#pragma once

#include "foundation/threads/ThreadInvoker.h"
#include "foundation/threads/TimerProvider.h"
#include "gui/objects/Object.h"

namespace Nuvrel::GUI
{

/// An object with a native window. It exists before that window, survives it, and can create another.
class ISystemObject : public virtual IObject
{
public:
    /// Null while there is no native window.
    virtual HWND GetHandle() const = 0;
    virtual bool IsCreated() const = 0;

    /// Destroys the native window, if there is one.
    virtual void Destroy() = 0;

    /// Fired after WM_DESTROY; not when the window goes because the object is deleted.
    virtual Core::IEventProvider& GetDestroyEvents() const = 0;

    /// Fired when the object is deleted, too late to call it.
    virtual Core::IEventProvider& GetDeletionEvents() const = 0;

    virtual C2DSize GetClientSize() const = 0;

    /// The client area, relative to the outer rectangle.
    virtual C2DRectangle GetClientRect() const = 0;

    /// Its timers tick whenever there is a native window, on that window's thread.
    virtual System::ITimerProvider& GetTimerProvider() = 0;

    /// Runs commands on the thread of the native window. Those still queued when the window goes are discarded.
    virtual System::IThreadInvoker& GetThreadInvoker() = 0;
};

} // namespace Nuvrel::GUI
