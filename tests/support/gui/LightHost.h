#pragma once

#include "gui/light/LightWidgetAdapter.h"
#include "support/gui/Keyboard.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"

namespace Nuvrel::Testing
{

/// A shown window that is ready for window-less widgets, with a root of one plain colour.
///
///     CLightHost host;
///     host.Add(knob, {10, 10});
///     host.GetMouse().Drag({20, 40}, {20, 15});
///     PressKey(host.GetHandle(), VK_UP);
///     EXPECT_EQ(host.Capture().ColorAt(20, 20), 0xFF0000);
///
/// The widgets may die before or after it.
class CLightHost
{
public:
    explicit CLightHost(const Core::C2DSize& size = {200, 150}, ARGB background = 0x000000,
                        CTestWindow::EFrame frame = CTestWindow::EFrame::None);

    /// Makes the widget the top child of the root, not owned.
    void Add(GUI::ILightWidget& widget, const Core::C2DPoint& position = {});

    GUI::ILightWidget& GetRoot() const { return adapter.GetRootWidget(); }
    GUI::CLightWidgetAdapter& GetAdapter() { return adapter; }
    CTestWindow& GetWindow() { return window; }
    CMouse& GetMouse() { return mouse; }

    /// The window of the adapter.
    HWND GetHandle() const { return adapter.GetHandle(); }

    /// What it shows once all is painted.
    CPicture Capture() const { return CaptureWindow(GetHandle()); }

private:
    HWND CreateAdapterWindow();

    CTestWindow window;
    GUI::CLightWidgetAdapter adapter;
    CMouse mouse;
};

} // namespace Nuvrel::Testing
