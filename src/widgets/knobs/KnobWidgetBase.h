#pragma once

#include "widgets/knobs/ParamKnobKeyboardControl.h"
#include "widgets/knobs/ParamKnobMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// What the widgets share that change one parameter as a knob does. They take the focus when the mouse enters.
///
/// A subclass adds the graphics and, after them, the two input controls: a dialog that closes with these may still
/// change what is drawn.
class CKnobWidgetBase : public GUI::CLightWidget
{
public:
    Controls::CParamControl& GetControl() { return control; }
    CPushableWidgetState& GetPushableState() { return state; }

    /// How many pixels of a drag, or steps of a continuous parameter, cover the whole range.
    void SetPixelRange(int pixels);

    CParamKnobMouseControl& GetMouseControl() override = 0;
    CParamKnobKeyboardControl& GetKeyboardControl() override = 0;

protected:
    explicit CKnobWidgetBase(Objects::ICaptureParam& param);

    Controls::CParamControl control;
    CPushableWidgetState state{*this};
};

} // namespace Nuvrel::DataModel::GUIWidgets
