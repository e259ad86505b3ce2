#pragma once

#include "gui/objects/Widget.h"
#include "support/graphics/Picture.h"

#include <utility>

namespace Nuvrel::Testing
{

/// A white, active top-level window that is not one of ours, like the one a host puts the editor in.
class CTestWindow
{
public:
    enum class EFrame
    {
        None,
        /// A caption and a system menu, which the system opens for a lone Alt. The window counts the requests to enter
        /// menu mode instead of entering it, which would hold the test in the menu's modal loop.
        WithMenu
    };

    /// The size is that of the client area.
    explicit CTestWindow(const Core::C2DSize& size = {300, 200}, EFrame frame = EFrame::None);
    CTestWindow(const CTestWindow&) = delete;
    CTestWindow& operator=(const CTestWindow&) = delete;
    ~CTestWindow();

    HWND GetHandle() const { return handle; }

    /// The adapter of the window, to create widgets in.
    GUI::IWidget& GetWidget() const;

    /// What the window and its children show.
    CPicture Capture() const;

    /// The requests to enter menu mode since the last call.
    int TakeMenuRequests() { return std::exchange(menuRequests, 0); }

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int menuRequests = 0;
    HWND handle;
};

/// Serves the queue, so that all is painted, and reads what the client area shows, child windows included.
/// SavePicture writes the result to a file.
CPicture CaptureWindow(HWND window);

/// The number of top-level windows that this thread has, hidden ones included.
int CountThreadWindows();

} // namespace Nuvrel::Testing
