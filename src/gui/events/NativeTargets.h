#pragma once

#include "gui/events/KeyboardTarget.h"
#include "gui/events/MouseTarget.h"
#include "gui/events/WidgetEventsTarget.h"
#include "gui/objects/WindowProc.h"

// The targets that a native object has by default. They leave everything to the window's own procedure, so that a
// system control behaves as it always does.

namespace Nuvrel::GUI
{

/// Gives the message behind an event back to a window procedure, which must outlive it.
class CNativeTarget
{
public:
    explicit CNativeTarget(IWindowProc& window) : window(window) {}

protected:
    void PassOn(const IEvent& event) { window.CallDefaultProc(event.GetNativeEvent()); }

private:
    IWindowProc& window;
};

/// Accepts the creation of the window.
class CNativeWidgetEventsHandler : public CNativeTarget, public virtual IWidgetEventsTarget
{
public:
    using CNativeTarget::CNativeTarget;

    bool OnCreate(const IWindowCreateEvent&) override { return true; }
    void OnDestroy(const IEvent& event) override { PassOn(event); }
    void OnRefresh(const IEvent&) override {}
    void OnSize(const ISizeEvent& event) override { PassOn(event); }
    void OnMove(const IPositionEvent& event) override { PassOn(event); }
    void OnEnable(const IEnableEvent& event) override { PassOn(event); }
};

/// Clicks, entering and dragging share their message with another event, and are not passed on a second time.
class CNativeMouseTarget : public CNativeTarget, public virtual IMouseTarget
{
public:
    using CNativeTarget::CNativeTarget;

    void OnLeftButtonDown(const IMouseEvent& event) override { PassOn(event); }
    void OnLeftButtonUp(const IMouseEvent& event) override { PassOn(event); }
    void OnLeftClick(const IMouseEvent&) override {}
    void OnLeftDoubleClick(const IMouseEvent& event) override { PassOn(event); }
    void OnRightButtonDown(const IMouseEvent& event) override { PassOn(event); }
    void OnRightButtonUp(const IMouseEvent& event) override { PassOn(event); }
    void OnRightClick(const IMouseEvent&) override {}
    void OnRightDoubleClick(const IMouseEvent& event) override { PassOn(event); }
    void OnMouseEnter(const IMouseEvent&) override {}
    void OnMouseMove(const IMouseEvent& event) override { PassOn(event); }
    void OnMouseHover(const IMouseEvent& event) override { PassOn(event); }
    void OnMouseLeave(const IEvent& event) override { PassOn(event); }
    void OnMouseDrag(const IMouseEvent&) override {}
    void OnMouseWheel(const IMouseWheelEvent& event) override { PassOn(event); }
};

/// Wants the keys that the control asks for in its answer to WM_GETDLGCODE.
class CNativeKeyboardTarget : public CNativeTarget, public virtual IKeyboardTarget
{
public:
    using CNativeTarget::CNativeTarget;

    void OnKeyDown(const IKeyEvent& event) override { PassOn(event); }
    void OnKeyUp(const IKeyEvent& event) override { PassOn(event); }
    void OnHotKey(const IHotKeyEvent& event) override { PassOn(event); }
    bool WantsKey(const IKeyEvent& event) override;
    void OnSetFocus(const IEvent& event) override { PassOn(event); }
    void OnKillFocus(const IEvent& event) override { PassOn(event); }
};

} // namespace Nuvrel::GUI
