#include "gui/light/HostTargets.h"

#include "gui/events/TranslatedMouseEvent.h"
#include "gui/light/LightWidgetGeometry.h"

namespace Nuvrel::GUI
{

// Any handler may remove widgets or delete the host. So no widget is remembered across a call: it is asked for again
// from the input manager, which forgets those that leave.

namespace
{

Private::CTranslatedMouseEvent Translate(const IMouseEvent& event, const ILightWidget& widget)
{
    return {event, -ToVector(widget.GetAbsolutePosition())};
}

bool IsHit(ILightWidget& widget, const IMouseEvent& event)
{
    return widget.HitTest(Translate(event, widget).GetPosition());
}

/// Does nothing without a widget.
void Send(ILightWidget* widget, void (IMouseTarget::*handler)(const IMouseEvent&), const IMouseEvent& event)
{
    if (widget)
    {
        (widget->GetMouseTarget().*handler)(Translate(event, *widget));
    }
}

/// Whether the mouse has just gone off a widget that keeps it captured.
bool HasSlippedOff(ILightWidget& captured, const IMouseEvent& event)
{
    return captured.IsMouseOver() && !IsHit(captured, event);
}

} // namespace

void CHostMouseTarget::OnLeftButtonDown(const IMouseEvent& event)
{
    Press(event, &IMouseTarget::OnLeftButtonDown);
}

void CHostMouseTarget::OnLeftButtonUp(const IMouseEvent& event)
{
    Release(event, &IMouseTarget::OnLeftButtonUp, &IMouseTarget::OnLeftClick);
}

void CHostMouseTarget::OnLeftDoubleClick(const IMouseEvent& event)
{
    Send(FindTarget(event), &IMouseTarget::OnLeftDoubleClick, event);
}

void CHostMouseTarget::OnRightButtonDown(const IMouseEvent& event)
{
    Press(event, &IMouseTarget::OnRightButtonDown);
}

void CHostMouseTarget::OnRightButtonUp(const IMouseEvent& event)
{
    Release(event, &IMouseTarget::OnRightButtonUp, &IMouseTarget::OnRightClick);
}

void CHostMouseTarget::OnRightDoubleClick(const IMouseEvent& event)
{
    Send(FindTarget(event), &IMouseTarget::OnRightDoubleClick, event);
}

void CHostMouseTarget::OnMouseEnter(const IMouseEvent& event)
{
    Enter(FindWidgetUnder(event), event);
}

void CHostMouseTarget::OnMouseMove(const IMouseEvent& event)
{
    const auto self = lifetime.Watch();
    ILightWidget* target = FindTarget(event);
    if (ILightWidget* const left = GetWidgetLeftBy(event, target))
    {
        Leave(*left, event);
        if (!self.IsAlive())
        {
            return;
        }
        target = FindTarget(event);
    }

    const bool stillHovered = target == input.GetHoveredWidget();
    if (stillHovered || (target && input.IsCaptured(target) && !IsHit(*target, event)))
    {
        Send(target, &IMouseTarget::OnMouseMove, event);
    }
    else
    {
        Enter(target, event);
    }
}

void CHostMouseTarget::OnMouseHover(const IMouseEvent& event)
{
    Send(FindWidgetUnder(event), &IMouseTarget::OnMouseHover, event);
}

void CHostMouseTarget::OnMouseLeave(const IEvent& event)
{
    if (ILightWidget* const hovered = input.GetHoveredWidget())
    {
        Leave(*hovered, event);
    }
}

void CHostMouseTarget::OnMouseDrag(const IMouseEvent& event)
{
    const auto self = lifetime.Watch();
    const auto getCaptured = [&] { return self.IsAlive() ? input.GetCapturedWidget() : nullptr; };

    if (ILightWidget* const captured = getCaptured(); captured && !input.GetHoveredWidget() && IsHit(*captured, event))
    {
        Enter(captured, event);
    }
    Send(getCaptured(), &IMouseTarget::OnMouseDrag, event);
    if (ILightWidget* const captured = getCaptured();
        captured && input.GetHoveredWidget() && HasSlippedOff(*captured, event))
    {
        Leave(*captured, event);
    }
}

void CHostMouseTarget::OnMouseWheel(const IMouseWheelEvent& event)
{
    if (ILightWidget* const focused = input.GetFocusedWidget())
    {
        focused->GetMouseTarget().OnMouseWheel(event);
    }
}

ILightWidget* CHostMouseTarget::FindTarget(const IMouseEvent& event) const
{
    ILightWidget* const captured = input.GetCapturedWidget();
    return captured ? captured : FindWidgetAt(root, event.GetPosition());
}

ILightWidget* CHostMouseTarget::FindWidgetUnder(const IMouseEvent& event) const
{
    ILightWidget* const captured = input.GetCapturedWidget();
    if (!captured)
    {
        return FindWidgetAt(root, event.GetPosition());
    }
    return IsHit(*captured, event) ? captured : nullptr;
}

ILightWidget* CHostMouseTarget::GetWidgetLeftBy(const IMouseEvent& event, ILightWidget* target) const
{
    if (target && input.IsCaptured(target) && HasSlippedOff(*target, event))
    {
        return target;
    }
    return input.GetHoveredWidget() != target ? input.GetHoveredWidget() : nullptr;
}

void CHostMouseTarget::Press(const IMouseEvent& event, Handler onDown)
{
    input.SetCapturedWidget(FindTarget(event));
    Send(input.GetCapturedWidget(), onDown, event);
}

void CHostMouseTarget::Release(const IMouseEvent& event, Handler onUp, Handler onClick)
{
    const auto self = lifetime.Watch();
    ILightWidget* const target = FindTarget(event);
    Send(target, onUp, event);
    if (self.IsAlive() && input.IsCaptured(target))
    {
        Send(target, onClick, event);
    }
    if (self.IsAlive() && !event.IsAnyButtonDown())
    {
        input.SetCapturedWidget(nullptr);
    }
}

void CHostMouseTarget::OnPressLost(const IMouseEvent& release, bool left, bool right)
{
    const auto self = lifetime.Watch();
    if (left)
    {
        Send(input.GetCapturedWidget(), &IMouseTarget::OnLeftButtonUp, release);
    }
    if (self.IsAlive() && right)
    {
        Send(input.GetCapturedWidget(), &IMouseTarget::OnRightButtonUp, release);
    }
    if (self.IsAlive())
    {
        input.SetCapturedWidget(nullptr);
    }
}

void CHostMouseTarget::Enter(ILightWidget* widget, const IMouseEvent& event)
{
    input.SetHoveredWidget(widget);
    Send(widget, &IMouseTarget::OnMouseEnter, event);
}

void CHostMouseTarget::Leave(ILightWidget& widget, const IEvent& event)
{
    input.SetHoveredWidget(nullptr);
    widget.GetMouseTarget().OnMouseLeave(event);
}

IKeyboardTarget* CHostKeyboardTarget::GetNextKeyboardTarget() const
{
    ILightWidget* const focused = input.GetFocusedWidget();
    return focused ? &focused->GetKeyboardTarget() : nullptr;
}

} // namespace Nuvrel::GUI
