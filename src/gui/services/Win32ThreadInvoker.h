#pragma once

#include "foundation/system/windows/Win32.h"
#include "foundation/threads/ThreadInvoker.h"

#include <memory>

namespace Nuvrel::GUI
{

/// Runs commands on the thread of a window, by way of a private message that the window hands to Dispatch.
///
/// Any thread may invoke. Without a window nothing runs, and an owned command is deleted at once. A running command
/// may invoke others, destroy the window and delete the invoker.
class CWin32ThreadInvokerBase : public virtual System::IThreadInvoker
{
public:
    static constexpr UINT invokeMessage = WM_APP + 1;

    explicit CWin32ThreadInvokerBase(HWND window = nullptr);
    CWin32ThreadInvokerBase(const CWin32ThreadInvokerBase&) = delete;
    CWin32ThreadInvokerBase& operator=(const CWin32ThreadInvokerBase&) = delete;
    ~CWin32ThreadInvokerBase() override;

    bool Invoke(Core::CAnyCommand command) override;
    bool InvokeAsync(Core::CAnyCommand command) override;

    /// Runs the command that an invokeMessage stands for. False if the message is someone else's, or the command has
    /// been discarded.
    bool Dispatch(WPARAM wParam, LPARAM lParam);

    /// Drops the commands that have not run yet, after waiting for one that is running on another thread.
    void DiscardPending();

protected:
    HWND GetWindowHandle() const;
    void SetWindowHandle(HWND window);

private:
    class CQueue;
    const std::shared_ptr<CQueue> queue; // Shared with the calls in progress, which may outlive the invoker.
};

/// The invoker of a window or widget, which tells it what window to use.
class CWin32WindowThreadInvoker final : public CWin32ThreadInvokerBase
{
public:
    using CWin32ThreadInvokerBase::SetWindowHandle;
};

/// An invoker with a hidden window of its own, for the thread that creates that window.
class CWin32ThreadInvoker final : public CWin32ThreadInvokerBase
{
public:
    explicit CWin32ThreadInvoker(HWND parent) { CreateWindow(parent); }
    ~CWin32ThreadInvoker() override { DestroyHiddenWindow(); }

    /// Replaces the hidden window by one that the parent owns and takes with it. Null leaves none.
    void CreateWindow(HWND parent);

    /// The same, but keeps a hidden window that exists already unless the parent is null.
    void SetParentWindow(HWND parent);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void DestroyHiddenWindow();
};

} // namespace Nuvrel::GUI
