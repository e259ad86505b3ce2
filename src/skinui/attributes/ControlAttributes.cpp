/*
 * Copies the attributes of skin elements into viewers and controls, and publishes some of their
 * properties so that other parts of the skin can connect to them. The readers build on each other:
 * a control reads what a viewer does and adds to it, while curve and surface viewers run the same
 * axis reader once for each axis under its own prefix. In the axis reader the attributes are
 * applied before the properties are published, so whoever connects meets values that are already
 * set.
 */
#include "skinui/attributes/ControlAttributes.h"

#include "SkinEngine/connections/ExposedOptions.h"
#include "skinui/connections/Connections.h"
#include "skinui/properties/Publisher.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{

using namespace DataModel::Controls;
using DataModel::GUIWidgets::CPushableWidgetState;

namespace
{

constexpr int defaultFineRatio = 10;

// Pairs the event for a changed position with the parameter's capture, so the meter value and the
// control value are published with the same notifications.
DataModel::CPropertyEvents GetPositionEvents(const IParamViewer& viewer)
{
    return {viewer.GetPositionChangedEventProvider(), viewer.GetParamCapture()};
}

// Zoom and offset come with their change events; the positions count and its accessors are
// published without one.
void PublishAxisProperties(const CPublisher& publisher, IParamViewerConfig& axis)
{
    using Axis = IParamViewerConfig;
    publisher.Publish(Property::AxisPositionsCount, axis, &Axis::GetPositionsCount, &Axis::SetPositionsCount);
    publisher.Publish(Property::Zoom, axis, &Axis::GetZoom, &Axis::SetZoom, axis.GetZoomChangedEventProvider());
    publisher.Publish(Property::Offset, axis, &Axis::GetOffset, &Axis::SetOffset, axis.GetOffsetChangedEventProvider());
}

void ReadXYAxes(const CElement& element, IFunctionViewer& viewer)
{
    ReadParamViewerAttributes(element.WithPrefix(xPrefix), viewer.GetXConfig());
    ReadParamViewerAttributes(element.WithPrefix(yPrefix), viewer.GetYConfig());
}

} // namespace

void ReadParamViewerAttributes(const CElement& element, IParamViewerConfig& axis)
{
    const CElement::Attributes& attributes = element.GetAttributes();
    // The count is set only if the attribute is there, so an axis without it keeps the count it
    // already had. The settings below are always written, with a default where the attribute is
    // missing: a zoom of 1 and an offset of 0, for instance.
    if (const auto count = element.FindInt("positions_count"))
        axis.SetPositionsCount(*count);
    axis.SetResponseCurve(ReadResponseCurveType(attributes, element.Prefixed("response_curve")));
    element.Require(ReadReverseOption(element.GetContext().GetModelFactory(), axis, attributes, element.GetPrefix()));
    axis.SetZoom(element.GetReal("zoom", 1));
    axis.SetOffset(element.GetReal("offset", 0));
    axis.EnablePositionsZoom(element.GetBool("enable_positions_zoom"));
    axis.SetPositionsZoomBaseFactor(element.GetInt("positions_zoom_base_factor", 1));
    axis.SetMaxPositionsZoom(element.GetInt("max_positions_zoom", -1));
    axis.SetLogScale(element.Is("scale", "log"));
    axis.SetUseParameterCurve(element.GetBool("use_parameter_curve", true));

    PublishAxisProperties(CPublisher(element), axis);
}

void ReadConstParamViewerAttributes(const CElement& element, IParamViewer& viewer)
{
    ReadParamViewerAttributes(element, viewer);
    CPublisher(element).PublishReadOnly(Property::MeterValue, viewer, &IParamViewer::GetNormalizedValue,
                                        GetPositionEvents(viewer));
}

void ReadParamControlAttributes(const CElement& element, IParamControl& control)
{
    ReadParamViewerAttributes(element, control);
    control.SetFineFactor(element.GetInt("fine_ratio", defaultFineRatio));

    // The last argument brackets a change from outside with the start and end of a parameter
    // capture, as one gesture. Both functions hold the control by reference, so it must outlive
    // what is published here.
    CPublisher(element).Publish(
        Property::ControlValue, control, &IParamControl::GetNormalizedValue, &IParamControl::SetNormalizedValue,
        GetPositionEvents(control),
        {[&control] { control.BeginParamCapture(); }, [&control] { control.EndParamCapture(); }});
    element.GetContext().GetSkinUI().AddCaptureObject(control);
}

void ReadXYCurvesAttributes(const CElement& element, CCurveViewer& xCurve, CCurveViewer& yCurve)
{
    RecordConstCurveConnection(element.WithPrefix(xPrefix), xCurve);
    RecordConstCurveConnection(element.WithPrefix(yPrefix), yCurve);
    ReadCurveViewerAttributes(element.WithPrefix("x_curve."), xCurve);
    ReadCurveViewerAttributes(element.WithPrefix("y_curve."), yCurve);
}

// Only "ctrl" selects the Control key; a missing attribute or any other word gives Alt.
void ReadResetModifier(const CElement& element, DataModel::GUIWidgets::CResetModifier& target)
{
    target.SetResetModifier(element.Is("reset_modifier_key", "ctrl") ? GUI::EModifier::Control : GUI::EModifier::Alt);
}

int ReadImagesCount(const CElement& element)
{
    constexpr int defaultCount = 2;
    // A missing attribute gives 2, and 0 or a negative number is raised to 1, so callers can rely
    // on at least one image.
    return std::max(1, element.GetInt("images_count", defaultCount));
}

bool ReadsHorizontalStrip(const CElement& element)
{
    return element.Is("image_orientation", "horizontal");
}

void ReadCurveViewerAttributes(const CElement& element, ICurveViewer& viewer)
{
    ReadXYAxes(element, viewer);
    // The orientation is looked up without the prefix, so the two curves of an XY pair, read under
    // "x_curve." and "y_curve.", both follow the one "orientation" of their element.
    viewer.SetVertical(element.WithoutPrefix().Is("orientation", "vertical"));
    CPublisher(element).Publish(Property::Orientation, viewer, &ICurveViewer::IsVertical, &ICurveViewer::SetVertical);
}

// Handles X and Y just as for a curve and adds the third axis under its own prefix. Unlike a curve
// viewer, a surface viewer reads no orientation.
void ReadXYZViewerAttributes(const CElement& element, ISurfaceViewer& viewer)
{
    ReadXYAxes(element, viewer);
    ReadParamViewerAttributes(element.WithPrefix(zPrefix), viewer.GetZConfig());
}

void ReadValueFormatAttributes(const CElement& element, DataModel::Objects::CParamValueToText& converter)
{
    element.GetContext().GetModelFactory().ReadValueFormat(converter, element.GetAttributes());
}

// Published for reading only: the skin can follow whether the widget is pushed, but cannot push it
// through this property.
void PublishPushedState(const CElement& element, const CPushableWidgetState& state)
{
    CPublisher(element).PublishReadOnly(Property::Pushed, state, &CPushableWidgetState::IsPushed,
                                        state.GetValueChangedEventProvider());
}

} // namespace Nuvrel::AppEngine
