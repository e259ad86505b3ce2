#pragma once

#include "gui/light/HostTargets.h"
#include "gui/native/Widget.h"

namespace Nuvrel::GUI
{

/// The native widget that hosts a tree of window-less widgets: it paints them and passes them their input.
///
/// Its window keeps the same size and enabled state as the root, whichever of the two is changed. It paints through a
/// 32-bit offscreen unless told otherwise. Where no widget takes the mouse, the mouse falls through the host.
class CLightWidgetAdapter : public CWidget, public CWidgetEventsTarget
{
public:
    /// There must be a root. A borrowed one must outlive the host.
    explicit CLightWidgetAdapter(Core::TOwnership<ILightWidget> root);
    ~CLightWidgetAdapter() override;

    ILightWidget& GetRootWidget() const { return *rootWidget; }

    /// Drops the focus, the hover and the capture, and removes all children of the root.
    void Clear();

    Graphics::I2DGraphics* GetGraphics() override { return &rootWidget->GetDrawer(); }
    IWidgetEventsTarget& GetEventsTarget() override { return *this; }
    IMouseTarget& GetMouseTarget() override { return hostMouseTarget; }
    IKeyboardTarget& GetKeyboardTarget() override { return hostKeyboardTarget; }
    bool AcceptsMouseAt(const C2DPoint& point) override;
    void SetMouseSensitive(bool sensitive) override;

    /// Sets the cursor of the root.
    void SetCursor(const ICursor* cursor) override { rootWidget->SetCursor(cursor); }

    /// The cursor of the widget that has captured the mouse, else of the one under it, else of the root.
    const ICursor* GetCursor() const override;

    void OnSize(const ISizeEvent& event) override;
    void OnEnable(const IEnableEvent& event) override;
    void OnDestroy(const IEvent& event) override;

protected:
    bool CreateNativeWindow(IWidget& parent) override;
    void OnPressLost(const IMouseEvent& release, WPARAM heldButtons) override;

private:
    void DropInput();

    Core::TOwnership<ILightWidget> rootWidget;
    CHostInputManager inputManager{*this};
    CHostMouseTarget hostMouseTarget{*rootWidget, inputManager};
    CHostKeyboardTarget hostKeyboardTarget{inputManager};
    Core::CCallbackHelper rootSizeSubscription;
    Core::CCallbackHelper rootEnableSubscription;
};

} // namespace Nuvrel::GUI
