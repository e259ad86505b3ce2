/*
 * Passes the input of a window-less widget to whatever its GetMouseControl and GetKeyboardControl
 * return. Plain events go straight through Deliver, while presses, enter, hover, leave and focus
 * changes first refresh the widget's state. The targets hold nothing but a reference to the
 * widget, so the bool results of Deliver and SetMouseOver tell them whether they may still touch
 * it.
 */
#include "gui/light/LightTargets.h"

#include "gui/handles/ObjectHelpers.h"

namespace Nuvrel::GUI
{

// The handler points to an interface method, so the call still reaches the override of the actual
// control. Event is deduced from it, which lets OnMouseWheel pass its own event type the same way.
template <class Control, class Event>
bool CLightWidget::Deliver(Control& control, void (Control::*handler)(const Event&), const Event& event)
{
    const auto self = WatchLifetime();
    (control.*handler)(event);
    // inputEvents is a member of the widget, so it can be used only if the control has left the
    // widget alive.
    if (self.IsAlive())
    {
        inputEvents.Notify(event);
    }
    // Asked again, since a listener may have deleted the widget after the control spared it.
    return self.IsAlive();
}

void CLightWidget::CLightMouseTarget::OnLeftButtonDown(const IMouseEvent& event)
{
    Press(&IMouseTarget::OnLeftButtonDown, event);
}

void CLightWidget::CLightMouseTarget::OnLeftButtonUp(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnLeftButtonUp, event);
}

void CLightWidget::CLightMouseTarget::OnLeftClick(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnLeftClick, event);
}

void CLightWidget::CLightMouseTarget::OnLeftDoubleClick(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnLeftDoubleClick, event);
}

void CLightWidget::CLightMouseTarget::OnRightButtonDown(const IMouseEvent& event)
{
    Press(&IMouseTarget::OnRightButtonDown, event);
}

void CLightWidget::CLightMouseTarget::OnRightButtonUp(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnRightButtonUp, event);
}

void CLightWidget::CLightMouseTarget::OnRightClick(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnRightClick, event);
}

void CLightWidget::CLightMouseTarget::OnRightDoubleClick(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnRightDoubleClick, event);
}

void CLightWidget::CLightMouseTarget::OnMouseMove(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnMouseMove, event);
}

void CLightWidget::CLightMouseTarget::OnMouseDrag(const IMouseEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnMouseDrag, event);
}

void CLightWidget::CLightMouseTarget::OnMouseWheel(const IMouseWheelEvent& event)
{
    widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnMouseWheel, event);
}

void CLightWidget::CLightMouseTarget::OnMouseEnter(const IMouseEvent& event)
{
    // This watch covers the whole method, because the listeners of mouseOverEvents run after
    // Deliver has answered and may delete the widget too.
    const auto self = widget.WatchLifetime();
    if (SetMouseOver(true) && widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnMouseEnter, event))
    {
        widget.mouseOverEvents.Notify();
    }
    if (self.IsAlive() && widget.GetAutoFocus())
    {
        // Entering takes the focus only in an active window. A press takes it without this test.
        if (const IWidget* const host = widget.GetHostWidget(); host && IsObjectWindowActive(*host))
        {
            widget.SetFocus(true);
        }
    }
}

void CLightWidget::CLightMouseTarget::OnMouseHover(const IMouseEvent& event)
{
    if (SetMouseOver(true) && widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnMouseHover, event))
    {
        widget.hoverEvents.Notify(event.GetPosition());
    }
}

void CLightWidget::CLightMouseTarget::OnMouseLeave(const IEvent& event)
{
    // The flag is cleared before the control hears of it, so the widget's state no longer counts
    // the mouse as over it when the handler runs.
    if (SetMouseOver(false) && widget.Deliver(widget.GetMouseControl(), &IMouseTarget::OnMouseLeave, event))
    {
        widget.mouseOverEvents.Notify();
    }
}

// UpdateState reads the flag through IsMouseOver, so the flag has to be stored first. On false the
// caller must not use any member, as its own target has gone with the widget.
bool CLightWidget::CLightMouseTarget::SetMouseOver(bool over)
{
    const auto self = widget.WatchLifetime();
    widget.StoreMouseOver(over);
    widget.UpdateState();
    return self.IsAlive();
}

void CLightWidget::CLightMouseTarget::Press(void (IMouseTarget::*handler)(const IMouseEvent&), const IMouseEvent& event)
{
    // The focus comes last, once the control and the listeners have handled the press.
    if (SetMouseOver(true) && widget.Deliver(widget.GetMouseControl(), handler, event))
    {
        widget.SetFocus(true);
    }
}

void CLightWidget::CLightKeyboardTarget::OnKeyDown(const IKeyEvent& event)
{
    widget.Deliver(widget.GetKeyboardControl(), &IKeyboardTarget::OnKeyDown, event);
}

void CLightWidget::CLightKeyboardTarget::OnKeyUp(const IKeyEvent& event)
{
    widget.Deliver(widget.GetKeyboardControl(), &IKeyboardTarget::OnKeyUp, event);
}

void CLightWidget::CLightKeyboardTarget::OnHotKey(const IHotKeyEvent& event)
{
    widget.Deliver(widget.GetKeyboardControl(), &IKeyboardTarget::OnHotKey, event);
}

// The listeners hear of the key whether or not the control wants it. The answer is taken before
// they run, so they cannot change it.
bool CLightWidget::CLightKeyboardTarget::WantsKey(const IKeyEvent& event)
{
    const bool wanted = widget.GetKeyboardControl().WantsKey(event);
    widget.inputEvents.Notify(event);
    return wanted;
}

void CLightWidget::CLightKeyboardTarget::OnSetFocus(const IEvent& event)
{
    ChangeFocus(&IKeyboardTarget::OnSetFocus, event);
}

void CLightWidget::CLightKeyboardTarget::OnKillFocus(const IEvent& event)
{
    ChangeFocus(&IKeyboardTarget::OnKillFocus, event);
}

// UpdateState asks the input manager who has the focus, so the manager must have recorded the
// change before it sends the event.
void CLightWidget::CLightKeyboardTarget::ChangeFocus(void (IKeyboardTarget::*handler)(const IEvent&),
                                                     const IEvent& event)
{
    const auto self = widget.WatchLifetime();
    widget.UpdateState();
    if (self.IsAlive() && widget.Deliver(widget.GetKeyboardControl(), handler, event))
    {
        widget.focusEvents.Notify();
    }
}

} // namespace Nuvrel::GUI
