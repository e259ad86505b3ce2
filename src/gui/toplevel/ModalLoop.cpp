#include "gui/toplevel/ModalLoop.h"

#include "gui/handles/NativeHandles.h"

#include <optional>

namespace Nuvrel::GUI
{
namespace
{

/// Gives the code of a WM_QUIT that it took from the queue.
std::optional<int> ServeMessages(const std::function<bool()>& keepRunning)
{
    std::optional<int> quitCode;
    while (keepRunning())
    {
        MSG message{};
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            // Looking into the queue has served the messages sent by other threads, which may have ended the loop.
            if (keepRunning())
            {
                WaitMessage();
            }
        }
        else if (message.message == WM_QUIT)
        {
            quitCode = static_cast<int>(message.wParam);
        }
        else
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return quitCode;
}

} // namespace

void RunModalLoop(HWND blockedWindow, const std::function<bool()>& keepRunning)
{
    const bool wasEnabled = IsWindowEnabled(blockedWindow);
    EnableWindowHandle(blockedWindow, false);

    const std::optional<int> quitCode = ServeMessages(keepRunning);

    if (blockedWindow)
    {
        EnableWindowHandle(blockedWindow, wasEnabled);
        FocusWindowHandle(blockedWindow);
    }
    if (quitCode)
    {
        PostQuitMessage(*quitCode);
    }
}

} // namespace Nuvrel::GUI
