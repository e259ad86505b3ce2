#pragma once

#include "widgets/controls/StringViewer.h"
#include "widgets/text/BoundTextWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A label that shows a string.
class CGUIStringViewer : public TBoundTextWidget<Controls::CStringViewer>
{
public:
    /// The string must live for as long as the label is bound to it.
    CGUIStringViewer(const Objects::IConstCaptureString& initial, bool transparent)
        : TBoundTextWidget(initial, transparent)
    {
    }

    /// To bind another string.
    Controls::CStringViewer& GetViewer() { return GetBinding(); }
};

} // namespace Nuvrel::DataModel::GUIWidgets
