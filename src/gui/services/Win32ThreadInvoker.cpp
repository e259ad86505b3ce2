#include "gui/services/Win32ThreadInvoker.h"

#include "foundation/system/windows/WindowProcedure.h"
#include "gui/services/WindowClassManager.h"

#include <atomic>
#include <map>

namespace Nuvrel::GUI
{

namespace
{

/// Tells our messages from those of anyone else who uses the same number.
constexpr LPARAM invokeMarker = 0x4E56494B;

constexpr const char* hiddenWindowClassSuffix = "::_Nuvrel_GUI_ThreadInvokerWindow64_";

/// Messages name their command by a number that is never used again. One that arrives late, or at another invoker of
/// the same window, thus finds nothing.
WPARAM MakeTicket()
{
    static std::atomic<WPARAM> lastTicket{0};
    return ++lastTicket;
}

} // namespace

/// The commands whose messages are under way.
class CWin32ThreadInvokerBase::CQueue
{
public:
    /// Raised once a command has run, for a caller that wants to know.
    using RanFlag = std::shared_ptr<std::atomic<bool>>;

    /// Records the command and returns the window to tell; null, with the command dropped, if there is none.
    HWND Add(WPARAM ticket, Core::CAnyCommand command, RanFlag ran)
    {
        const Core::CAutoLock guard(recordsLock);
        const HWND target = window;
        if (!IsWindow(target))
        {
            return nullptr;
        }
        records.emplace(ticket, CRecord{std::move(command), std::move(ran)});
        return target;
    }

    bool Run(WPARAM ticket)
    {
        const Core::CAutoLock guard(dispatchLock);
        const auto taken = Take(ticket);
        if (!taken || !taken.mapped().command)
        {
            return false;
        }
        taken.mapped().command->Execute();
        if (const RanFlag& ran = taken.mapped().ran)
        {
            *ran = true;
        }
        return true;
    }

    void Discard(WPARAM ticket) { Take(ticket); }

    void DiscardAll()
    {
        const Core::CAutoLock dispatchGuard(dispatchLock);
        Records discarded; // Dies outside the inner lock, since the destructor of a command may do anything.
        const Core::CAutoLock recordsGuard(recordsLock);
        discarded.swap(records);
    }

    std::atomic<HWND> window{nullptr};

private:
    struct CRecord
    {
        Core::CAnyCommand command;
        RanFlag ran;
    };

    using Records = std::map<WPARAM, CRecord>;

    Records::node_type Take(WPARAM ticket)
    {
        const Core::CAutoLock guard(recordsLock);
        return records.extract(ticket);
    }

    System::CCriticalSection dispatchLock; // Taken first. Callers never take it, so no running command delays them.
    System::CCriticalSection recordsLock;
    Records records;
};

CWin32ThreadInvokerBase::CWin32ThreadInvokerBase(HWND window) : queue(std::make_shared<CQueue>())
{
    SetWindowHandle(window);
}

CWin32ThreadInvokerBase::~CWin32ThreadInvokerBase()
{
    DiscardPending();
}

bool CWin32ThreadInvokerBase::Invoke(Core::CAnyCommand command)
{
    const auto keptAlive = queue;
    const auto ran = std::make_shared<std::atomic<bool>>(false);
    const WPARAM ticket = MakeTicket();
    if (const HWND window = keptAlive->Add(ticket, std::move(command), ran))
    {
        SendMessageA(window, invokeMessage, ticket, invokeMarker);
        keptAlive->Discard(ticket);
    }
    return *ran;
}

bool CWin32ThreadInvokerBase::InvokeAsync(Core::CAnyCommand command)
{
    const auto keptAlive = queue;
    const WPARAM ticket = MakeTicket();
    const HWND window = keptAlive->Add(ticket, std::move(command), nullptr);
    const bool posted = window && PostMessageA(window, invokeMessage, ticket, invokeMarker);
    if (!posted)
    {
        keptAlive->Discard(ticket);
    }
    return posted;
}

bool CWin32ThreadInvokerBase::Dispatch(WPARAM wParam, LPARAM lParam)
{
    const auto keptAlive = queue;
    return lParam == invokeMarker && keptAlive->Run(wParam);
}

void CWin32ThreadInvokerBase::DiscardPending()
{
    queue->DiscardAll();
}

HWND CWin32ThreadInvokerBase::GetWindowHandle() const
{
    return queue->window;
}

void CWin32ThreadInvokerBase::SetWindowHandle(HWND window)
{
    queue->window = window;
}

void CWin32ThreadInvoker::CreateWindow(HWND parent)
{
    DestroyHiddenWindow();
    if (parent)
    {
        const auto className = RegisterLibraryClass(hiddenWindowClassSuffix, &WindowProc);
        SetWindowHandle(CreateWindowExA(0, className.GetCString(), "", WS_DISABLED, 0, 0, 0, 0, parent, nullptr,
                                        GetLibraryInstance(), this));
    }
}

void CWin32ThreadInvoker::SetParentWindow(HWND parent)
{
    if (!parent || !GetWindowHandle())
    {
        CreateWindow(parent);
    }
}

void CWin32ThreadInvoker::DestroyHiddenWindow()
{
    if (const HWND window = GetWindowHandle())
    {
        // Another thread cannot destroy the window, which must then never come back to this object or this library.
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcA));
        SetWindowHandle(nullptr);
        DestroyWindow(window);
        DiscardPending();
    }
}

LRESULT CALLBACK CWin32ThreadInvoker::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return System::GuardWindowProcedure(window, message, wParam, lParam, [&] {
        auto* const invoker = reinterpret_cast<CWin32ThreadInvoker*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_CREATE)
        {
            const auto& creation = *reinterpret_cast<const CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation.lpCreateParams));
        }
        else if (invoker && message == invokeMessage)
        {
            invoker->Dispatch(wParam, lParam);
        }
        else if (invoker && message == WM_NCDESTROY)
        {
            invoker->SetWindowHandle(nullptr);
            invoker->DiscardPending();
        }
        return DefWindowProcA(window, message, wParam, lParam);
    });
}

} // namespace Nuvrel::GUI
