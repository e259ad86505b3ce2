#pragma once

#include "graphics/drawers/2DSize.h"
#include "gui/events/MouseTarget.h"
#include "gui/objects/Lifetime.h"
#include "widgets/controls/ParamControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Writes the place of the pointer into two controls while it moves within an area, without capturing them.
///
/// The outermost pixels are 0 and 1, and y runs upwards. A side of one pixel leaves its control alone.
class CMouseCoordinatesMouseControl : public GUI::CMouseTarget
{
public:
    /// All arguments must outlive this object.
    CMouseCoordinatesMouseControl(GUI::IMouseTarget* next, const Graphics::IConst2DSize& area,
                                  Controls::IParamControl& x, Controls::IParamControl& y);

    void OnMouseMove(const GUI::IMouseEvent& event) override;

protected:
    const Graphics::IConst2DSize& area;
    Controls::IParamControl& xControl;
    Controls::IParamControl& yControl;
    GUI::CLifetime lifetime;
};

} // namespace Nuvrel::DataModel::GUIWidgets
