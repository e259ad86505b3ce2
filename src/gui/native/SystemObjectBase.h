#pragma once

#include "gui/objects/ObjectBase.h"
#include "gui/objects/SystemObject.h"
#include "gui/objects/WindowProc.h"
#include "gui/services/Win32ThreadInvoker.h"
#include "gui/services/Win32TimerProvider.h"

#include <atomic>

namespace Nuvrel::GUI
{

/// What top-level windows and native widgets do alike: subclass a native window, run timers and invoked commands from
/// its messages, and fire their events after each of them.
class CSystemObjectBase : public CObjectBase, public virtual ISystemObject, public virtual IWindowProc
{
public:
    ~CSystemObjectBase() override;

    HWND GetHandle() const final { return windowHandle; }
    bool IsCreated() const override { return GetHandle() != nullptr; }
    void Destroy() override;
    bool IsVisible() const override;
    void BringToFront() override;
    void SetFocus(bool focus) override;
    bool HasFocus() const override;
    void CallDefaultProc(INativeEvent& event) override;

    Core::IEventProvider& GetDestroyEvents() const override { return destroyEvents; }
    Core::IEventProvider& GetDeletionEvents() const override { return deletionEvents; }
    System::ITimerProvider& GetTimerProvider() override { return timerProvider; }
    System::IThreadInvoker& GetThreadInvoker() override { return threadInvoker; }

    /// Takes one message through PreDispatch, HandleNativeEvent and NotifyEventProviders. Any of them may delete the
    /// object, which ends the journey.
    virtual void HandleEvent(INativeEvent& event);

protected:
    /// Keeps the object in step with its window, and tells whether the message goes on to HandleNativeEvent.
    /// This one serves WM_ENABLE, WM_TIMER and the invoker's message.
    virtual bool PreDispatch(INativeEvent& event);

    /// The object's own answer to a message.
    virtual void HandleNativeEvent(INativeEvent& event) = 0;

    /// Runs after every message, stopped or not. This one fires the destroy, size or focus event, and then
    /// the one of GetEvents.
    virtual void NotifyEventProviders(INativeEvent& event);

    /// Makes the window this object's: puts the procedure in front of its own, binds the invoker, starts the timers.
    void Subclass(HWND window, WNDPROC procedure);

    /// Undoes Subclass, if it was done: the window goes on as before, without the timers and the pending commands.
    void Unsubclass();

    /// Adds WS_VISIBLE and WS_DISABLED as the object's flags ask.
    DWORD AddStateStyles(DWORD style) const;

    TGUIWin32TimerProvider<ISystemObject> timerProvider{*this};
    CWin32WindowThreadInvoker threadInvoker;

private:
    std::atomic<HWND> windowHandle{nullptr};
    WNDPROC previousProcedure = nullptr;
    mutable Core::CEventProvider destroyEvents;
    mutable Core::CEventProvider deletionEvents;
};

} // namespace Nuvrel::GUI
