#pragma once

#include "foundation/system/windows/Win32.h"

#include <exception>
#include <functional>
#include <map>
#include <string>

namespace Host
{

/// The host's top-level window and its message loop. The user can move and close it, but not size it.
class CFrameWindow
{
public:
    /// The window starts hidden.
    explicit CFrameWindow(const std::wstring& title);
    CFrameWindow(const CFrameWindow&) = delete;
    CFrameWindow& operator=(const CFrameWindow&) = delete;
    ~CFrameWindow();

    HWND GetHandle() const { return window; }
    RECT GetClientArea() const;
    void SetClientSize(SIZE size);

    /// Has a message handled while Run lasts, also inside a modal loop of the plug-in's.
    void On(UINT message, std::function<void()> handler);
    void Off(UINT message) { handlers.erase(message); }

    /// Shows the window and handles messages until it is closed or a handler throws, which Run then does too.
    void Run();
    void Close();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Handle(UINT message);

    HWND window = nullptr;
    std::map<UINT, std::function<void()>> handlers;
    bool running = false;
    std::exception_ptr failure;
};

} // namespace Host
