/*
 * Maps the pointer's pixel to two normalized values on each move inside the area, and hands the
 * event on whether or not it lay inside.
 */
#include "widgets/pads/MouseCoordinatesMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CMouseCoordinatesMouseControl::CMouseCoordinatesMouseControl(GUI::IMouseTarget* next,
                                                             const Graphics::IConst2DSize& area,
                                                             Controls::IParamControl& x, Controls::IParamControl& y)
    : CMouseTarget(next), area(area), xControl(x), yControl(y)
{
}

void CMouseCoordinatesMouseControl::OnMouseMove(const GUI::IMouseEvent& event)
{
    // Setting a value may run callbacks that destroy this object, so its members are used
    // afterwards only if it is still alive.
    const auto self = lifetime.Watch();
    const Core::C2DSize size = area.GetSize();
    const Core::C2DPoint point = event.GetPosition();
    if (Core::C2DRectangle({}, size).Contains(point))
    {
        // The divisor is one less than the width, so that the last pixel gives 1: at a width of
        // 101, pixel 25 gives 0.25. A width of 1 would divide by zero.
        if (size.width > 1)
            xControl.SetNormalizedValue(point.x / (size.width - 1.0));
        if (size.height > 1 && self.IsAlive())
            yControl.SetNormalizedValue((size.height - 1 - point.y) / (size.height - 1.0));
    }
    if (self.IsAlive())
        CMouseTarget::OnMouseMove(event);
}

} // namespace Nuvrel::DataModel::GUIWidgets
