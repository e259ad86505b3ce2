#pragma once

#include "widgets/knobs/KnobWidgetBase.h"
#include "widgets/meters/LinearMeterGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A track and a thumb with a picture for each of the four states of a widget.
class CSkinParamLinearSliderGraphics : public TGUISkinParamLinearMeterGraphics<GUI::IWidgetBase::EWidgetState, 4>
{
public:
    CSkinParamLinearSliderGraphics(const Controls::IParamViewer& viewer, const Core::TIConstValue<EWidgetState>& state);

private:
    EWidgetState GetStateIndex(EWidgetState widgetState) const override { return widgetState; }
};

/// The mouse control of a knob, except that a press beside the thumb first makes the thumb jump there.
class CParamSliderMouseTarget : public CParamKnobMouseControl
{
public:
    CParamSliderMouseTarget(GUI::IMouseTarget* next, GUI::CLightWidget& widget, CPushableWidgetState& state,
                            Controls::IParamControl& control, CTrackAndThumbGraphics& graphics);

private:
    void OnDragBegin(const Core::C2DPoint& point) override;

    CTrackAndThumbGraphics& graphics;
};

/// A slider, at first a vertical one. Its thumb follows the pointer, because the pixel range follows the size of the
/// track: a range that is set lasts until that size next changes.
class CSkinLinearParamSlider : public CKnobWidgetBase
{
public:
    explicit CSkinLinearParamSlider(Objects::ICaptureParam& param);

    /// Turns both the track and the drag.
    void SetHorizontal(bool horizontal);

    /// Makes the pixel range the length of the track between its margins.
    virtual void UpdatePixelRange();

    CSkinParamLinearSliderGraphics& GetGraphics() override { return graphics; }
    CParamSliderMouseTarget& GetMouseControl() override { return mouseControl; }
    CParamKnobKeyboardControl& GetKeyboardControl() override { return keyboardControl; }

private:
    CSkinParamLinearSliderGraphics graphics{control, GetState()};
    CParamSliderMouseTarget mouseControl{&CLightWidget::GetMouseControl(), *this, state, control, graphics};
    CParamKnobKeyboardControl keyboardControl{&CLightWidget::GetKeyboardControl(), *this, control};
    Core::CCallbackHelper trackSizeSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
