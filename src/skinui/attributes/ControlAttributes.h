#pragma once

#include "skinui/attributes/Element.h"
#include "widgets/buttons/PushableWidgetState.h"
#include "widgets/controls/CurveViewer.h"
#include "widgets/controls/ParamControl.h"
#include "widgets/controls/SurfaceViewer.h"
#include "widgets/gestures/Modifiers.h"

/// \file
/// The attributes of the bindings inside widgets: how values map to positions, and how they are shown as text.

namespace Nuvrel::AppEngine
{

/// The prefixes of the axes of an element that has two or three.
inline constexpr const char* xPrefix = "x_";
inline constexpr const char* yPrefix = "y_";
inline constexpr const char* zPrefix = "z_";

/// One axis. Reads "response_curve", "scale", "use_parameter_curve", "enable_positions_zoom",
/// "positions_zoom_base_factor", "max_positions_zoom" and "max_zoom". Reads and publishes "positions_count", "reverse",
/// "zoom" and "offset".
void ReadParamViewerAttributes(const CElement& element, DataModel::Controls::IParamViewerConfig& axis);

/// The axis of a meter, whose position is published as the read-only "value".
void ReadConstParamViewerAttributes(const CElement& element, DataModel::Controls::IParamViewer& viewer);

/// The axis of a control, and "fine_ratio". Publishes its position as "value", and has its gestures count as the
/// skin's.
void ReadParamControlAttributes(const CElement& element, DataModel::Controls::IParamControl& control);

/// The axes "x_" and "y_". Reads "orientation" without any prefix, and publishes it with the element's.
void ReadCurveViewerAttributes(const CElement& element, DataModel::Controls::ICurveViewer& viewer);

/// A pair of curves, one giving x and one giving y: "x_curve_id" and "y_curve_id", and the axes of each curve under
/// "x_curve." and "y_curve.", as in "x_curve.x_zoom".
void ReadXYCurvesAttributes(const CElement& element, DataModel::Controls::CCurveViewer& xCurve,
                            DataModel::Controls::CCurveViewer& yCurve);

/// The axes "x_", "y_" and "z_".
void ReadXYZViewerAttributes(const CElement& element, DataModel::Controls::ISurfaceViewer& viewer);

/// "value_format", "content" and the options of the number; see `CElementContext::ReadValueFormat`.
void ReadValueFormatAttributes(const CElement& element, DataModel::Objects::CParamValueToText& converter);

/// "reset_modifier_key": "ctrl" is the Control key, and anything else the Alt key, whose code is 0.
void ReadResetModifier(const CElement& element, DataModel::GUIWidgets::CResetModifier& target);

/// "images_count": the frames of a film strip, 2 without it and at least 1.
[[nodiscard]] int ReadImagesCount(const CElement& element);

/// Whether "image_orientation" lays the frames of a film strip side by side, rather than stacked.
[[nodiscard]] bool ReadsHorizontalStrip(const CElement& element);

/// Publishes the read-only "pushed".
void PublishPushedState(const CElement& element, const DataModel::GUIWidgets::CPushableWidgetState& state);

} // namespace Nuvrel::AppEngine
