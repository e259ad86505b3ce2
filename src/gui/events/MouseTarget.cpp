#include "gui/events/MouseTarget.h"

#include "gui/events/Forward.h"

namespace Nuvrel::GUI
{

void CMouseTarget::OnLeftButtonDown(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnLeftButtonDown, event);
}

void CMouseTarget::OnLeftButtonUp(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnLeftButtonUp, event);
}

void CMouseTarget::OnLeftClick(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnLeftClick, event);
}

void CMouseTarget::OnLeftDoubleClick(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnLeftDoubleClick, event);
}

void CMouseTarget::OnRightButtonDown(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnRightButtonDown, event);
}

void CMouseTarget::OnRightButtonUp(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnRightButtonUp, event);
}

void CMouseTarget::OnRightClick(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnRightClick, event);
}

void CMouseTarget::OnRightDoubleClick(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnRightDoubleClick, event);
}

void CMouseTarget::OnMouseEnter(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnMouseEnter, event);
}

void CMouseTarget::OnMouseMove(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnMouseMove, event);
}

void CMouseTarget::OnMouseHover(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnMouseHover, event);
}

void CMouseTarget::OnMouseLeave(const IEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnMouseLeave, event);
}

void CMouseTarget::OnMouseDrag(const IMouseEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnMouseDrag, event);
}

void CMouseTarget::OnMouseWheel(const IMouseWheelEvent& event)
{
    Forward(nextTarget, &IMouseTarget::OnMouseWheel, event);
}

} // namespace Nuvrel::GUI
