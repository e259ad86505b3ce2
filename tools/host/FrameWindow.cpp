/*
 * Wraps a top-level window whose messages are passed to handlers registered by number. The window
 * finds its object through its user data, and Handle calls the handler only while Run is looping.
 * An exception in a handler is stored, ends the loop and is thrown again from Run.
 */
#include "host/FrameWindow.h"

#include <stdexcept>

namespace Host
{
namespace
{

// Used both to create the window and to compute its size, which must agree. Without a sizing
// border, the user cannot resize the window.
constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

} // namespace

CFrameWindow::CFrameWindow(const std::wstring& title)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"PluginHostFrame";
    // For a second frame this fails because the class exists already, and the window is then
    // created from that class.
    RegisterClassW(&windowClass);

    window = CreateWindowExW(0, windowClass.lpszClassName, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window)
        throw std::runtime_error("cannot open a window");

    // Messages sent during creation come before this and get the default treatment, as no object
    // is found for them.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Handling WM_CLOSE keeps the default procedure from destroying the window, which lives until
    // the destructor.
    On(WM_CLOSE, [this] { Close(); });
}

CFrameWindow::~CFrameWindow()
{
    DestroyWindow(window);
}

RECT CFrameWindow::GetClientArea() const
{
    RECT area{};
    GetClientRect(window, &area);
    return area;
}

void CFrameWindow::SetClientSize(SIZE size)
{
    // The adjusted corner is negative, so the size is a difference: with borders of 3 and a
    // caption of 20, 400 by 300 becomes (-3, -23, 403, 303), that is 406 by 326.
    RECT frame{0, 0, size.cx, size.cy};
    AdjustWindowRect(&frame, style, FALSE);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWindow::On(UINT message, std::function<void()> handler)
{
    handlers[message] = std::move(handler);
}

void CFrameWindow::Run()
{
    // Set before the window is shown, so that messages sent by showing it reach their handlers.
    running = true;
    ShowWindow(window, SW_SHOW);
    for (MSG message; running && GetMessageW(&message, nullptr, 0, 0) > 0;)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    running = false;
    if (failure)
        std::rethrow_exception(failure);
}

void CFrameWindow::Close()
{
    running = false;
    // The quit message also ends a loop that a handler may be running, which does not look at the
    // flag.
    PostQuitMessage(0);
}

LRESULT CALLBACK CFrameWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CFrameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self && self->Handle(message) ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

bool CFrameWindow::Handle(UINT message)
{
    const auto handler = handlers.find(message);
    if (handler == handlers.end())
        return false;

    try
    {
        if (running)
            handler->second();
    }
    catch (...)
    {
        // The system's code lies between here and Run, and an exception must not travel through it.
        failure = std::current_exception();
        Close();
    }
    // A message with a handler counts as handled even when the handler was not called, so outside
    // Run it gets no default treatment either.
    return true;
}

} // namespace Host
