#pragma once

#include "gui/light/LightWidget.h"

// Where the input of a window-less widget arrives. Each event updates the widget's state, goes to its control, and is
// then told to its listeners. Any of these may delete the widget, and the target with it.

namespace Nuvrel::GUI
{

class CLightWidget::CLightMouseTarget final : public virtual IMouseTarget
{
public:
    explicit CLightMouseTarget(CLightWidget& widget) : widget(widget) {}

    void OnLeftButtonDown(const IMouseEvent& event) override;
    void OnLeftButtonUp(const IMouseEvent& event) override;
    void OnLeftClick(const IMouseEvent& event) override;
    void OnLeftDoubleClick(const IMouseEvent& event) override;
    void OnRightButtonDown(const IMouseEvent& event) override;
    void OnRightButtonUp(const IMouseEvent& event) override;
    void OnRightClick(const IMouseEvent& event) override;
    void OnRightDoubleClick(const IMouseEvent& event) override;
    void OnMouseEnter(const IMouseEvent& event) override;
    void OnMouseMove(const IMouseEvent& event) override;
    void OnMouseHover(const IMouseEvent& event) override;
    void OnMouseLeave(const IEvent& event) override;
    void OnMouseDrag(const IMouseEvent& event) override;
    void OnMouseWheel(const IMouseWheelEvent& event) override;

private:
    /// Tells whether the widget still exists.
    bool SetMouseOver(bool over);

    void Press(void (IMouseTarget::*handler)(const IMouseEvent&), const IMouseEvent& event);

    CLightWidget& widget;
};

class CLightWidget::CLightKeyboardTarget final : public virtual IKeyboardTarget
{
public:
    explicit CLightKeyboardTarget(CLightWidget& widget) : widget(widget) {}

    void OnKeyDown(const IKeyEvent& event) override;
    void OnKeyUp(const IKeyEvent& event) override;
    void OnHotKey(const IHotKeyEvent& event) override;
    bool WantsKey(const IKeyEvent& event) override;
    void OnSetFocus(const IEvent& event) override;
    void OnKillFocus(const IEvent& event) override;

private:
    void ChangeFocus(void (IKeyboardTarget::*handler)(const IEvent&), const IEvent& event);

    CLightWidget& widget;
};

} // namespace Nuvrel::GUI
