#include "skinui/elements/ControlElements.h"

#include "skinui/attributes/ControlAttributes.h"
#include "skinui/attributes/ImageAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "widgets/knobs/GUIImageParamKnob.h"
#include "widgets/knobs/SkinLinearParamSlider.h"
#include "widgets/meters/GUIImageParamLinearMeter.h"
#include "widgets/meters/GUIImageParamMeter.h"

#include <span>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::GUIWidgets;

bool ReadsHorizontal(const CElement& element)
{
    return element.Is("orientation", "horizontal");
}

void ReadPixelRange(const CElement& element, CKnobWidgetBase& knob)
{
    if (const auto pixels = element.FindInt("pixel_range"))
        knob.SetPixelRange(*pixels);
}

/// The track, its selected part and the thumb, each in the given states, and the size that follows from them, or
/// from "width" and "height" where they are given.
CCellSize LoadTrackAndThumb(const CElement& element, CTrackAndThumbGraphics& graphics,
                            std::span<const CImageState> states)
{
    CMultiBitmapLinearDrawer& track = graphics.GetTrack();
    track.SetMarginBefore(element.GetInt("margin_before", 0));
    track.SetMarginAfter(element.GetInt("margin_after", 0));
    LoadStateImages(element, {"image"}, states, track.GetImages());
    LoadStateImages(element, {"image", "_selected"}, states, track.GetSelectedImages());
    LoadStateImages(element, {"thumb_image"}, states, graphics.GetThumb().GetCatalog());
    graphics.GetThumb().FitToImages();
    graphics.FitToImages();

    if (element.FindInt("width") || element.FindInt("height"))
        graphics.SetSize(ReadSize(element, graphics.GetSize()));
    return CCellSize{graphics.GetSize()};
}

void BuildKnob(const CElement& element)
{
    auto knob = std::make_unique<CGUIImageParamKnob>(element.GetNotFound<ICaptureParam>());
    CParamKnobGraphics& graphics = knob->GetGraphics();
    RecordParamConnection(element, knob->GetControl());
    graphics.SetFramesCount(ReadImagesCount(element));
    ReadParamControlAttributes(element, knob->GetControl());
    ReadPixelRange(element, *knob);
    ReadResetModifier(element, knob->GetMouseControl());
    knob->SetHorizontal(ReadsHorizontal(element));
    graphics.SetVerticalStrip(!ReadsHorizontalStrip(element));
    LoadStateImages(element, {"image"}, ImageStates::pushable, graphics);
    graphics.FitToImages();

    PublishPushedState(element, knob->GetPushableState());
    const CCellSize size{graphics.GetSize()};
    PlaceLightWidget(element, std::move(knob), EMouseDefault::Sensitive, size);
}

void BuildSlider(const CElement& element)
{
    auto slider = std::make_unique<CSkinLinearParamSlider>(element.GetNotFound<ICaptureParam>());
    CTrackAndThumbGraphics& graphics = slider->GetGraphics();
    RecordParamConnection(element, slider->GetControl());
    slider->SetHorizontal(ReadsHorizontal(element));
    ReadResetModifier(element, slider->GetMouseControl());
    ReadParamControlAttributes(element, slider->GetControl());

    // A centre of -1 is the middle of the picture.
    graphics.SetTrackCenter({element.GetInt("h_center", CTrackAndThumbGraphics::middle),
                             element.GetInt("v_center", CTrackAndThumbGraphics::middle)});
    graphics.SetThumbCenter({element.GetInt("thumb_h_center", CTrackAndThumbGraphics::middle),
                             element.GetInt("thumb_v_center", CTrackAndThumbGraphics::middle)});
    const CCellSize size = LoadTrackAndThumb(element, graphics, ImageStates::slider);
    ReadPixelRange(element, *slider);

    PlaceLightWidget(element, std::move(slider), EMouseDefault::Sensitive, size);
}

void BuildMeter(const CElement& element)
{
    auto meter = std::make_unique<CGUIImageParamMeter>(element.GetNotFound<IConstCaptureParam>());
    CGUIImageParamMeterGraphics& graphics = meter->GetGraphics();
    RecordConstParamConnection(element, meter->GetViewer());
    graphics.SetFrameCount(ReadImagesCount(element));
    graphics.SetVertical(!ReadsHorizontalStrip(element));
    ReadConstParamViewerAttributes(element, meter->GetViewer());
    LoadStateImages(element, {"image"}, ImageStates::meter, graphics);
    graphics.FitToFrame();

    const CCellSize size{graphics.GetSize()};
    PlaceLightWidget(element, std::move(meter), EMouseDefault::Passive, size);
}

void BuildLinearMeter(const CElement& element)
{
    auto meter = std::make_unique<CGUIImageParamLinearMeter>(element.GetNotFound<IConstCaptureParam>());
    RecordConstParamConnection(element, meter->GetViewer());
    meter->SetHorizontal(ReadsHorizontal(element));
    ReadConstParamViewerAttributes(element, meter->GetViewer());
    const CCellSize size = LoadTrackAndThumb(element, meter->GetGraphics(), ImageStates::meter);
    PlaceLightWidget(element, std::move(meter), EMouseDefault::Passive, size);
}

// clang-format off
constexpr CSkinElement elements[] = {
    {"IMAGE_PARAM_KNOB",         StartStyledElement<BuildKnob>,        {"param_id"}},
    {"IMAGE_PARAM_SLIDER",       StartStyledElement<BuildSlider>,      {"param_id"}},
    {"IMAGE_PARAM_METER",        StartStyledElement<BuildMeter>,       {"param_id"}},
    {"IMAGE_PARAM_LINEAR_METER", StartStyledElement<BuildLinearMeter>, {"param_id"}},
};
// clang-format on

} // namespace

SkinElementFamily GetControlElements()
{
    return elements;
}

} // namespace Nuvrel::AppEngine
