/*
 * Creates a plain Win32 window at a fixed place, makes it active and reads back what it shows.
 * With a frame, the window gets its own procedure, which finds the object through the window's
 * user data and counts menu requests. Captures serve the queue first, so that pending paints are
 * included.
 */
#include "support/gui/TestWindow.h"

#include "graphics/gdi/DeviceContext.h"
#include "gui/handles/NativeHandles.h"
#include "gui/native/WidgetAdapter.h"
#include "gui/services/WindowClassManager.h"
#include "support/gui/MessagePump.h"

namespace Nuvrel::Testing
{

namespace
{

/// Off the corner of the screen, so that screen and client coordinates cannot be mixed up unnoticed.
constexpr Core::C2DPoint windowPosition{30, 50};

HWND CreateTestWindow(const Core::C2DSize& size, CTestWindow::EFrame frame, WNDPROC procedure)
{
    const bool framed = frame == CTestWindow::EFrame::WithMenu;
    const DWORD style = (framed ? WS_OVERLAPPEDWINDOW : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN;
    RECT bounds{windowPosition.x, windowPosition.y, windowPosition.x + size.width, windowPosition.y + size.height};
    // Grows the rectangle by the frame, so that the client area keeps the wanted size and place.
    // For 300 by 200 it runs from (30, 50) to (330, 250), and the framed window starts further up
    // and left. A popup without a border stays as it is.
    AdjustWindowRectEx(&bounds, style, FALSE, 0);
    // A window procedure belongs to the class, so each of the two kinds needs a class name of its
    // own.
    const auto className = GUI::RegisterLibraryClass(framed ? "::TestFrame" : "::TestWindow", procedure, 0,
                                                     static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return CreateWindowExA(0, className.GetCString(), "", style, bounds.left, bounds.top, bounds.right - bounds.left,
                           bounds.bottom - bounds.top, nullptr, nullptr, GUI::GetLibraryInstance(), nullptr);
}

} // namespace

CTestWindow::CTestWindow(const Core::C2DSize& size, EFrame frame)
    : handle(CreateTestWindow(size, frame, frame == EFrame::WithMenu ? &FrameProc : &DefWindowProcA))
{
    // This can be set only once the window exists. FrameProc already runs during creation, finds
    // null there and must check for it.
    SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The real pointer is parked where it is over no window.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    SetActiveWindow(handle);
    PumpMessages();
}

CTestWindow::~CTestWindow()
{
    DestroyWindow(handle);
}

LRESULT CALLBACK CTestWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The system uses the low four bits of wParam for itself, so they are masked off before the
    // comparison.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU)
    {
        if (auto* const self = reinterpret_cast<CTestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
        {
            ++self->menuRequests;
        }
        // Returning without DefWindowProcA is what keeps the window out of menu mode.
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

GUI::IWidget& CTestWindow::GetWidget() const
{
    return *GUI::GetOrCreateWidgetByHandle(handle);
}

CPicture CTestWindow::Capture() const
{
    return CaptureWindow(handle);
}

CPicture CaptureWindow(HWND window)
{
    PumpMessages();

    // Unlike the window's usual context, this one leaves out neither its children nor the siblings above it.
    const Graphics::DeviceContext context(GetDCEx(window, nullptr, DCX_CACHE));
    // The area starts at (0, 0), because the context from GetDCEx has its origin at the client
    // area's corner.
    return CPicture::Of(context.get(), {Core::C2DPoint(), GUI::GetWidgetHandleClientSize(window)});
}

int CountThreadWindows()
{
    int count = 0;
    // Captures nothing, as only such a lambda converts to a plain callback pointer; the counter
    // travels through the LPARAM instead.
    const auto countOne = [](HWND, LPARAM counter) -> BOOL {
        ++*reinterpret_cast<int*>(counter);
        // TRUE continues the enumeration; FALSE would end it at the first window.
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), countOne, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace Nuvrel::Testing
