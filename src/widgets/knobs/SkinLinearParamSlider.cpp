#include "widgets/knobs/SkinLinearParamSlider.h"

#include "widgets/gestures/ActOn.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CSkinParamLinearSliderGraphics::CSkinParamLinearSliderGraphics(const Controls::IParamViewer& viewer,
                                                               const Core::TIConstValue<EWidgetState>& state)
    : TGUISkinParamLinearMeterGraphics(viewer, state)
{
    OnStateChanged();
}

CParamSliderMouseTarget::CParamSliderMouseTarget(GUI::IMouseTarget* next, GUI::CLightWidget& widget,
                                                 CPushableWidgetState& state, Controls::IParamControl& control,
                                                 CTrackAndThumbGraphics& graphics)
    : CParamKnobMouseControl(next, widget, state, control), graphics(graphics)
{
}

void CParamSliderMouseTarget::OnDragBegin(const Core::C2DPoint& point)
{
    const auto jump = [&] { axes.front().GetControl().SetNormalizedValue(graphics.PointToPosition(point)); };
    if (graphics.HitTestThumb(point) || ActOn(widget, jump))
        CParamKnobMouseControl::OnDragBegin(point);
}

CSkinLinearParamSlider::CSkinLinearParamSlider(Objects::ICaptureParam& param) : CKnobWidgetBase(param)
{
    ConnectGraphics();
    trackSizeSubscription = graphics.GetTrack().GetSizeEvents().Subscribe([this] { UpdatePixelRange(); });
}

void CSkinLinearParamSlider::SetHorizontal(bool horizontal)
{
    graphics.GetTrack().SetHorizontal(horizontal);
    mouseControl.SetHorizontal(horizontal);
}

void CSkinLinearParamSlider::UpdatePixelRange()
{
    SetPixelRange(graphics.GetTrack().GetVariableLength());
}

} // namespace Nuvrel::DataModel::GUIWidgets
