#pragma once

#include "widgets/buttons/PushableWidgetState.h"
#include "widgets/gestures/ParamMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The mouse control of a widget with one parameter. The widget shows as pushed during a drag.
class CParamKnobMouseControl : public CParamMouseControl
{
public:
    static constexpr int defaultPixelRange = 60;

    CParamKnobMouseControl(GUI::IMouseTarget* next, GUI::CLightWidget& widget, CPushableWidgetState& state,
                           Controls::IParamControl& control);

    void SetPixelRange(int pixels) { axes.front().SetPixelRange(pixels); }

    /// Which travel of the pointer counts; at first the vertical one.
    void SetHorizontal(bool value) { horizontal = value; }

protected:
    void DragAxes(int right, int up) override { axes.front().DragTo(horizontal ? right : up); }
    void OnDragBegin(const Core::C2DPoint&) override { state.SetPushed(true); }
    void OnDragEnd() override { state.SetPushed(false); }

private:
    CPushableWidgetState& state;
    bool horizontal = false;
};

} // namespace Nuvrel::DataModel::GUIWidgets
