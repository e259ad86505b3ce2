#pragma once

#include "gui/objects/Widget.h"
#include "support/graphics/Picture.h"

namespace Nuvrel::Testing
{

/// A white, frameless, active top-level window that is not one of ours, like the one a host puts the editor in.
class CTestWindow
{
public:
    explicit CTestWindow(const Core::C2DSize& size = {300, 200});
    CTestWindow(const CTestWindow&) = delete;
    CTestWindow& operator=(const CTestWindow&) = delete;
    ~CTestWindow();

    HWND GetHandle() const { return handle; }

    /// The adapter of the window, to create widgets in.
    GUI::IWidget& GetWidget() const;

    /// What the window and its children show.
    CPicture Capture() const;

private:
    HWND handle;
};

/// Serves the queue, so that all is painted, and reads what the client area shows, child windows included.
/// SavePicture writes the result to a file.
CPicture CaptureWindow(HWND window);

/// The number of top-level windows that this thread has, hidden ones included.
int CountThreadWindows();

} // namespace Nuvrel::Testing
