#pragma once

#include "widgets/knobs/KnobWidgetBase.h"
#include "widgets/knobs/ParamKnobGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A knob that is drawn from film strips. It starts with two frames, and as many positions.
class CGUIImageParamKnob : public CKnobWidgetBase
{
public:
    explicit CGUIImageParamKnob(Objects::ICaptureParam& param);

    /// Whether it is dragged sideways instead of up and down.
    void SetHorizontal(bool horizontal) { mouseControl.SetHorizontal(horizontal); }

    CParamKnobGraphics& GetGraphics() override { return graphics; }
    CParamKnobMouseControl& GetMouseControl() override { return mouseControl; }
    CParamKnobKeyboardControl& GetKeyboardControl() override { return keyboardControl; }

private:
    CParamKnobGraphics graphics{control, state};
    CParamKnobMouseControl mouseControl{&CLightWidget::GetMouseControl(), *this, state, control};
    CParamKnobKeyboardControl keyboardControl{&CLightWidget::GetKeyboardControl(), *this, control};
};

} // namespace Nuvrel::DataModel::GUIWidgets
