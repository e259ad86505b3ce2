#pragma once

#include "gui/native/WidgetDrawer.h"
#include "gui/native/WidgetRoot.h"

namespace Nuvrel::GUI
{

/// The number under which a parent sends WM_COMMAND, WM_NOTIFY, WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC back to the
/// control that it came from, with the same parameters.
constexpr UINT Reflected(UINT message)
{
    constexpr UINT reflectionBase = 0xBC00;
    return reflectionBase + message;
}

/// A widget that is bound to a window: it receives the window's messages, and destroys the window when it is deleted.
///
/// SetVisible and SetEnabled may be called from any thread. Their events fire at once on that thread, while the window
/// is shown or hidden only when its own thread next serves its queue.
class CWidgetBase : public CWidgetRoot
{
public:
    CWidgetBase();
    ~CWidgetBase() override;

    void SetVisible(bool show) override;
    void SetEnabled(bool enable) override;

    /// While the window is not shown, this only makes sure that it will not come back with its old picture.
    void InvalidateRect(const C2DRectangle& area) override;
    void Invalidate() override;
    void InvalidateNativeRect(const C2DRectangle& area, bool allChildren) override;
    void SetAutoUpdate(bool enable) override { autoUpdate = enable; }

    const Graphics::I2DDrawer& GetConstDrawer() const override { return drawer; }
    Graphics::I2DDrawer& GetDrawer() override { return drawer; }

    /// Subclasses the window and makes this the widget that is found for it.
    void Attach(HWND window);

    /// Lets the window go without destroying it. Commands still waiting in the invoker are discarded.
    virtual void Detach();

    /// Paints now what has been invalidated.
    void UpdateNow();

protected:
    bool PreDispatch(INativeEvent& event) override;
    void NotifyEventProviders(INativeEvent& event) override;

    /// Destroys the window without hearing of it. For a destructor whose members must not receive another message.
    void DetachAndDestroy();

    /// Invalidates the transparent windows that lie over this part of the widget, at every level above it.
    void InvalidateWindowsAbove(const C2DRectangle& area);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    C2DRectangle ToScreen(const C2DRectangle& area) const;
    bool ApplyCursor(INativeEvent& event) const;
    void TrackMouse();
    void ApplyVisible();
    void ApplyEnabled();

    CWidgetDrawer drawer;
    bool autoUpdate = false;
    bool updatePending = false;
    /// From the window's WM_DESTROY on, which comes before that of its children: what their owners tear down while
    /// they go changes nothing that is seen.
    bool windowGoing = false;
};

} // namespace Nuvrel::GUI
