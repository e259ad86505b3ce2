#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/meters/InactiveWidgetState.h"
#include "widgets/meters/LinearMeterGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A track and a thumb with a disabled picture and a normal one.
class CGUIImageParamLinearMeterGraphics
    : public TGUISkinParamLinearMeterGraphics<InactiveWidget::EStateValue, InactiveWidget::stateCount>
{
public:
    CGUIImageParamLinearMeterGraphics(const Controls::IParamViewer& viewer,
                                      const Core::TIConstValue<EWidgetState>& state);

private:
    InactiveWidget::EStateValue GetStateIndex(EWidgetState widgetState) const override;
};

/// Shows a parameter as a bar along a track, at first a vertical one. The mouse falls through it.
class CGUIImageParamLinearMeter : public GUI::CLightWidget
{
public:
    explicit CGUIImageParamLinearMeter(const Objects::IConstCaptureParam& param);

    void SetHorizontal(bool horizontal) { graphics.GetTrack().SetHorizontal(horizontal); }

    Controls::CParamViewer& GetViewer() { return viewer; }
    CGUIImageParamLinearMeterGraphics& GetGraphics() override { return graphics; }

private:
    Controls::CParamViewer viewer;
    CGUIImageParamLinearMeterGraphics graphics{viewer, GetState()};
};

} // namespace Nuvrel::DataModel::GUIWidgets
