#pragma once

#include "widgets/controls/ParamTextViewer.h"
#include "widgets/text/BoundTextWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A label that shows the value of a parameter, at first in the system's colours. The mouse falls through it.
class CGUIParamTextWidget : public TBoundTextWidget<Controls::CParamTextViewer>
{
public:
    /// The parameter must live for as long as the label is bound to it.
    CGUIParamTextWidget(const Objects::IConstCaptureParam& initial, bool transparent);

    /// To bind another parameter, and to set the format of the text.
    Controls::CParamTextViewer& GetViewer() { return GetBinding(); }
};

} // namespace Nuvrel::DataModel::GUIWidgets
