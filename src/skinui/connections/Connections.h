#pragma once

#include "foundation/events/Connect.h"
#include "skinui/attributes/Element.h"
#include "widgets/controls/ParamViewerConfig.h"

/// \file
/// Binds the parts of widgets to the objects that their elements name.
///
/// The object may be declared further down, so each function only records what is to happen. At the end of the skin the
/// target is connected; an attribute that is absent, or names nothing of the right kind, is then an error that fails
/// the skin. When the skin is disconnected, the target goes back to the model's placeholder. It must live until then.

namespace Nuvrel::AppEngine
{

/// "param_id"
void RecordParamConnection(const CElement& element, Core::TIConnect<ICaptureParam>& target);
void RecordConstParamConnection(const CElement& element, Core::TIConnect<const IConstCaptureParam>& target);

/// "string_id"
void RecordStringConnection(const CElement& element, Core::TIConnect<ICaptureString>& target);
void RecordConstStringConnection(const CElement& element, Core::TIConnect<const IConstCaptureString>& target);

/// "curve_id"
void RecordConstCurveConnection(const CElement& element, Core::TIConnect<const IConstCaptureCurve>& target);

/// "surface_id"
void RecordConstSurfaceConnection(const CElement& element, Core::TIConnect<const IConstCaptureSurface>& target);

/// "param_info_id"
void RecordParamInfoConnection(const CElement& element, DataModel::Controls::CParamViewerConfig& target);

/// "action", or without that "action_id"
void RecordActionConnection(const CElement& element, Core::TIConnect<IConstAction>& target);

} // namespace Nuvrel::AppEngine
