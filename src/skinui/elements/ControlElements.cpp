/*
 * Builds knobs, sliders, meters and pads for parameters from their skin elements. Each build
 * function creates its widget on a placeholder parameter, records the connection that replaces it
 * at the end of the skin, applies the attributes, settles the size and hands the widget over to be
 * placed. That last step gives up ownership, so it has to stay last. The pads treat each axis as
 * the same element read under a prefix, which lets them share the helpers for connecting and
 * reading. The table at the end ties the element names to the functions and lists the attributes
 * that name parameters.
 */
#include "skinui/elements/ControlElements.h"

#include "SkinEngine/connections/ExposedOptions.h"
#include "skinui/attributes/ControlAttributes.h"
#include "skinui/attributes/ImageAttributes.h"
#include "skinui/connections/Connections.h"
#include "skinui/elements/Placement.h"
#include "skinui/properties/Publisher.h"
#include "widgets/knobs/GUIImageParamKnob.h"
#include "widgets/knobs/SkinLinearParamSlider.h"
#include "widgets/meters/GUIImageParamLinearMeter.h"
#include "widgets/meters/GUIImageParamMeter.h"
#include "widgets/pads/GUIImageParamJoystick.h"
#include "widgets/pads/GUIParamMouseCoordinates.h"
#include "widgets/pads/GUIXYZoomSelector.h"
#include "widgets/pads/ParamScratchPad.h"

#include <span>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace DataModel::GUIWidgets;
using DataModel::Controls::CParamControl;

/// One axis of a pad: the prefix of its attributes and properties, and its binding.
struct CPadAxis
{
    // Put before the plain attribute name: "x_zoom_" turns "param_id" into "x_zoom_param_id".
    const char* prefix;
    // Refers into the pad, so an axis must not be used once the pad is gone.
    CParamControl& control;
};

/// The axes of an element whose "param_id" is given under their prefix are connected; false if none is.
bool ConnectGivenAxes(const CElement& element, std::span<const CPadAxis> axes)
{
    bool anyConnected = false;
    for (const CPadAxis& axis : axes)
    {
        // An axis without the attribute is skipped, not recorded, because a recorded connection
        // that names nothing would fail the whole skin. The axis then stays on its placeholder.
        const CElement axisElement = element.WithPrefix(axis.prefix);
        if (!axisElement.Has("param_id"))
            continue;
        RecordParamConnection(axisElement, axis.control);
        anyConnected = true;
    }
    return anyConnected;
}

/// Every axis reads its attributes, connected or not.
void ReadPadAxes(const CElement& element, std::span<const CPadAxis> axes)
{
    for (const CPadAxis& axis : axes)
        ReadParamControlAttributes(element.WithPrefix(axis.prefix), axis.control);
}

/// A pad is as large as "width" and "height" say; a dimension that is not given follows the nested elements.
CCellSize ReadPadSize(const CElement& element, Graphics::I2DGraphics& graphics)
{
    const CCellSize size = ReadGivenSize(element);
    // The graphics get the size as read, even where a dimension is automatic; it is the flags in
    // the returned cell that let the nested elements decide.
    graphics.SetSize(size.size);
    return size;
}

bool ReadsHorizontal(const CElement& element)
{
    // Vertical is the default: an element without "orientation" counts as not horizontal.
    return element.Is("orientation", "horizontal");
}

void ReadPixelRange(const CElement& element, CKnobWidgetBase& knob)
{
    // Without the attribute, the knob keeps the range it was constructed with.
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
    // Both fits come after the loading, since they take their sizes from the pictures.
    graphics.GetThumb().FitToImages();
    graphics.FitToImages();

    // A dimension that is not given keeps its fitted value: graphics fitted to 200 by 20, with
    // width="300", become 300 by 20. Without either attribute the fitted size stands.
    if (element.FindInt("width") || element.FindInt("height"))
        graphics.SetSize(ReadSize(element, graphics.GetSize()));
    // Read back from the graphics, so that the cell and the picture agree. Both dimensions are
    // fixed, and nested elements do not stretch them.
    return CCellSize{graphics.GetSize()};
}

void BuildKnob(const CElement& element)
{
    // The constructor needs a parameter at once, but the named one may be declared later in the
    // skin. The placeholder fills the gap until the link.
    auto knob = std::make_unique<CGUIImageParamKnob>(element.GetNotFound<ICaptureParam>());
    CParamKnobGraphics& graphics = knob->GetGraphics();
    RecordParamConnection(element, knob->GetControl());
    graphics.SetFramesCount(ReadImagesCount(element));
    ReadParamControlAttributes(element, knob->GetControl());
    ReadPixelRange(element, *knob);
    ReadResetModifier(element, knob->GetMouseControl());
    knob->SetHorizontal(ReadsHorizontal(element));
    // Independent of "orientation" above: a horizontal knob may well have its frames stacked
    // vertically in the picture.
    graphics.SetVerticalStrip(!ReadsHorizontalStrip(element));
    LoadStateImages(element, {"image"}, ImageStates::pushable, graphics);
    graphics.FitToImages();

    PublishPushedState(element, knob->GetPushableState());
    // Taken while the knob is still owned here. The reference to its graphics should not be used
    // after the next call, which gives the knob away.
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
    // Shared with the linear meter, which differs in the set of states that it loads pictures for.
    const CCellSize size = LoadTrackAndThumb(element, graphics, ImageStates::slider);
    ReadPixelRange(element, *slider);

    PlaceLightWidget(element, std::move(slider), EMouseDefault::Sensitive, size);
}

// The viewer takes a const parameter, so a meter can show a value but not change it. That is also
// why it is passive to the mouse by default, where knobs, sliders and pads are sensitive.
void BuildMeter(const CElement& element)
{
    auto meter = std::make_unique<CGUIImageParamMeter>(element.GetNotFound<IConstCaptureParam>());
    CGUIImageParamMeterGraphics& graphics = meter->GetGraphics();
    RecordConstParamConnection(element, meter->GetViewer());
    // The frame count and the strip direction are set before FitToFrame, which sizes the graphics
    // to a single frame.
    graphics.SetFrameCount(ReadImagesCount(element));
    graphics.SetVertical(!ReadsHorizontalStrip(element));
    ReadConstParamViewerAttributes(element, meter->GetViewer());
    LoadStateImages(element, {"image"}, ImageStates::meter, graphics);
    graphics.FitToFrame();

    const CCellSize size{graphics.GetSize()};
    PlaceLightWidget(element, std::move(meter), EMouseDefault::Passive, size);
}

// Draws with the same track and thumb as the slider, but over a const parameter and without a
// mouse control to set up.
void BuildLinearMeter(const CElement& element)
{
    auto meter = std::make_unique<CGUIImageParamLinearMeter>(element.GetNotFound<IConstCaptureParam>());
    RecordConstParamConnection(element, meter->GetViewer());
    meter->SetHorizontal(ReadsHorizontal(element));
    ReadConstParamViewerAttributes(element, meter->GetViewer());
    const CCellSize size = LoadTrackAndThumb(element, meter->GetGraphics(), ImageStates::meter);
    PlaceLightWidget(element, std::move(meter), EMouseDefault::Passive, size);
}

void BuildScratchPad(const CElement& element)
{
    // One placeholder serves all three axes; those that are given a parameter are connected away
    // from it one by one.
    ICaptureParam& notFound = element.GetNotFound<ICaptureParam>();
    auto pad = std::make_unique<CParamScratchPad>(notFound, notFound, notFound);
    const CPadAxis axes[] = {
        {xPrefix, pad->GetXControl()}, {yPrefix, pad->GetYControl()}, {zPrefix, pad->GetZControl()}};
    // Kept for the warning further down, which is due only if no axis has a "param_id". With
    // "x_param_id" alone, this is true and the pad stays silent.
    const bool connected = ConnectGivenAxes(element, axes);
    // The third axis is optional, so without a parameter its editing is switched off. The x and y
    // axes have no such switch here.
    if (!element.WithPrefix(zPrefix).Has("param_id"))
        pad->SetZEditable(false);
    ReadResetModifier(element, pad->GetMouseControl());
    // Only a warning: a pad without parameters is still built and placed, working on the
    // placeholder.
    if (!connected)
        element.Warn(", not connected to any parameter (x, y or z)");
    ReadPadAxes(element, axes);

    using Pad = CParamScratchPad;
    // Pairs each prefix with the getter and setter of its range, so that one loop can both apply
    // the attribute and publish the property. A new axis needs a row here as well as in the list
    // of axes above.
    const struct
    {
        const char* prefix;
        int (Pad::*get)() const;
        void (Pad::*set)(int);
    } pixelRanges[] = {{xPrefix, &Pad::GetXPixelRange, &Pad::SetXPixelRange},
                       {yPrefix, &Pad::GetYPixelRange, &Pad::SetYPixelRange},
                       {zPrefix, &Pad::GetZPixelRange, &Pad::SetZPixelRange}};
    for (const auto& [prefix, get, set] : pixelRanges)
    {
        const CElement axisElement = element.WithPrefix(prefix);
        // Optional for each axis by itself, and regardless of whether that axis has a parameter.
        // The pad is dereferenced first because a unique_ptr has no operator for member pointers.
        if (const auto pixels = axisElement.FindInt("pixel_range"))
            ((*pad).*set)(*pixels);
        // Published under the axis prefix, so the three ranges remain separate properties. This
        // happens even where the attribute is absent.
        CPublisher(axisElement).Publish(Property::PixelRange, *pad, get, set);
    }

    const CCellSize size = ReadPadSize(element, pad->GetGraphics());
    PlaceLightWidget(element, std::move(pad), EMouseDefault::Sensitive, size);
}

void BuildJoystick(const CElement& element)
{
    ICaptureParam& notFound = element.GetNotFound<ICaptureParam>();
    auto joystick = std::make_unique<CGUIImageParamJoystick>(notFound, notFound, notFound);
    const CPadAxis axes[] = {
        {xPrefix, joystick->GetXControl()}, {yPrefix, joystick->GetYControl()}, {zPrefix, joystick->GetZControl()}};
    const bool connected = ConnectGivenAxes(element, axes);
    // Decides for each axis whether it is enabled. With only "x_param_id" and "y_param_id" given,
    // x and y take their enabled option from the attributes, while z is disabled here and made
    // uneditable below.
    for (const CPadAxis& axis : axes)
    {
        const CElement axisElement = element.WithPrefix(axis.prefix);
        // Require makes the element depend on the result, so an enabled option that cannot be read
        // is not passed over.
        if (axisElement.Has("param_id"))
            element.Require(ReadEnabledOption(element.GetContext().GetModelFactory(), axis.control,
                                              element.GetAttributes(), axisElement.GetPrefix()));
        else
            axis.control.SetEnabled(false);
    }
    if (!element.WithPrefix(zPrefix).Has("param_id"))
        joystick->SetZEditable(false);
    ReadResetModifier(element, joystick->GetMouseControl());
    if (!connected)
        element.Warn(", not connected to any parameter (x, y or z)");
    ReadPadAxes(element, axes);

    CImageJoystickGraphics& graphics = joystick->GetGraphics();
    LoadStateImages(element, {"thumb_image"}, ImageStates::pushable, graphics);
    // The graphics' own margins serve as defaults, so an absent attribute changes nothing.
    graphics.SetHMargin(element.GetInt("h_margin", graphics.GetHMargin()));
    graphics.SetVMargin(element.GetInt("v_margin", graphics.GetVMargin()));

    const CCellSize size = ReadPadSize(element, graphics);
    PublishPushedState(element, joystick->GetPushableState());
    PlaceLightWidget(element, std::move(joystick), EMouseDefault::Sensitive, size);
}

void BuildXYPad(const CElement& element)
{
    ICaptureParam& notFound = element.GetNotFound<ICaptureParam>();
    auto pad = std::make_unique<CGUIParamMouseCoordinates>(notFound, notFound);
    // Two axes only, hence the shorter warning below; the rest follows the three-axis pads.
    const CPadAxis axes[] = {{xPrefix, pad->GetXControl()}, {yPrefix, pad->GetYControl()}};
    if (!ConnectGivenAxes(element, axes))
        element.Warn(", not connected to any parameter (x or y)");
    ReadPadAxes(element, axes);

    const CCellSize size = ReadPadSize(element, pad->GetGraphics());
    PlaceLightWidget(element, std::move(pad), EMouseDefault::Sensitive, size);
}

void BuildZoomSelectPad(const CElement& element)
{
    constexpr Graphics::CRGBColor white{255, 255, 255};
    ICaptureParam& notFound = element.GetNotFound<ICaptureParam>();
    auto pad = std::make_unique<CGUIXYZoomSelector>(notFound, notFound, notFound, notFound, notFound, notFound);
    // Six bindings, a position, a zoom and an offset for both x and y, each optional. The order
    // matters to none of the helpers, as they go by prefix.
    const CPadAxis axes[] = {{xPrefix, pad->GetXControl()},           {yPrefix, pad->GetYControl()},
                             {"x_zoom_", pad->GetXZoomControl()},     {"y_zoom_", pad->GetYZoomControl()},
                             {"x_offset_", pad->GetXOffsetControl()}, {"y_offset_", pad->GetYOffsetControl()}};
    ConnectGivenAxes(element, axes);
    // The band is white unless the element gives a "color".
    pad->GetGraphics().GetBandGraphics().SetColor(element.GetColor("color", white));
    ReadResetModifier(element, pad->GetMouseControl());
    ReadPadAxes(element, axes);

    const CCellSize size = ReadPadSize(element, pad->GetGraphics());
    PlaceLightWidget(element, std::move(pad), EMouseDefault::Sensitive, size);
}

// clang-format off
constexpr CSkinElement elements[] = {
    {"IMAGE_PARAM_KNOB",         StartStyledElement<BuildKnob>,        {"param_id"}},
    {"IMAGE_PARAM_SLIDER",       StartStyledElement<BuildSlider>,      {"param_id"}},
    {"IMAGE_PARAM_METER",        StartStyledElement<BuildMeter>,       {"param_id"}},
    {"IMAGE_PARAM_LINEAR_METER", StartStyledElement<BuildLinearMeter>, {"param_id"}},
    {"XYZ_PARAM_SCRATCH_PAD",    StartStyledElement<BuildScratchPad>,  {"x_param_id", "y_param_id", "z_param_id"}},
    {"XYZ_IMAGE_PARAM_JOYSTICK", StartStyledElement<BuildJoystick>,    {"x_param_id", "y_param_id", "z_param_id"}},
    {"XY_PARAM_PAD",             StartStyledElement<BuildXYPad>,       {"x_param_id", "y_param_id", "z_param_id"}},
    {"XY_ZOOM_SELECT_PAD",       StartStyledElement<BuildZoomSelectPad>,
                                 {"x_param_id", "y_param_id", "x_zoom_param_id", "y_zoom_param_id",
                                  "x_offset_param_id", "y_offset_param_id"}},
};
// clang-format on

} // namespace

SkinElementFamily GetControlElements()
{
    // The table has static storage, so a family that merely refers to it stays valid for the whole
    // run.
    return elements;
}

} // namespace Nuvrel::AppEngine
