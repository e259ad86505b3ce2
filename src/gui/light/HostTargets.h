#pragma once

#include "gui/light/HostInputManager.h"

namespace Nuvrel::GUI
{

/// Passes the mouse input of a host on to its window-less widgets, each in its own coordinates.
///
/// A press captures the mouse for the widget under it until all buttons are up, wherever the pointer goes meanwhile,
/// out of the window and back included. The wheel goes to the focused widget.
class CHostMouseTarget final : public virtual IMouseTarget
{
public:
    /// Both must outlive the target.
    CHostMouseTarget(ILightWidget& root, CHostInputManager& input) : root(root), input(input) {}

    void OnLeftButtonDown(const IMouseEvent& event) override;
    void OnLeftButtonUp(const IMouseEvent& event) override;
    void OnLeftClick(const IMouseEvent&) override {}
    void OnLeftDoubleClick(const IMouseEvent& event) override;
    void OnRightButtonDown(const IMouseEvent& event) override;
    void OnRightButtonUp(const IMouseEvent& event) override;
    void OnRightClick(const IMouseEvent&) override {}
    void OnRightDoubleClick(const IMouseEvent& event) override;
    void OnMouseEnter(const IMouseEvent& event) override;
    void OnMouseMove(const IMouseEvent& event) override;
    void OnMouseHover(const IMouseEvent& event) override;
    void OnMouseLeave(const IEvent& event) override;
    void OnMouseDrag(const IMouseEvent& event) override;
    void OnMouseWheel(const IMouseWheelEvent& event) override;

    /// The releases of the held buttons will not come: the captured widget is told them, with no click, and loses the
    /// capture.
    void OnPressLost(const IMouseEvent& release, bool left, bool right);

private:
    using Handler = void (IMouseTarget::*)(const IMouseEvent&);

    ILightWidget* FindTarget(const IMouseEvent& event) const;

    /// The widget that the pointer is over and may be told so. While a widget holds the capture, the others are told
    /// nothing until it ends: no hover, and no entry that would give one the focus in the middle of another's drag.
    ILightWidget* FindWidgetUnder(const IMouseEvent& event) const;
    void Press(const IMouseEvent& event, Handler onDown);
    void Release(const IMouseEvent& event, Handler onUp, Handler onClick);
    void Enter(ILightWidget* widget, const IMouseEvent& event);
    void Leave(ILightWidget& widget, const IEvent& event);
    ILightWidget* GetWidgetLeftBy(const IMouseEvent& event, ILightWidget* target) const;

    ILightWidget& root;
    CHostInputManager& input;
    CLifetime lifetime;
};

/// Passes the keyboard input of a host on to its focused widget.
class CHostKeyboardTarget final : public CKeyboardTarget
{
public:
    /// The manager must outlive the target.
    explicit CHostKeyboardTarget(IInputManager& input) : input(input) {}

    void OnKillFocus(const IEvent&) override { input.SetFocusedWidget(nullptr); }

private:
    IKeyboardTarget* GetNextKeyboardTarget() const override;

    IInputManager& input;
};

} // namespace Nuvrel::GUI
