#pragma once

#include "foundation/ownership/Holder.h"
#include "gui/controls/TooltipBase.h"
#include "widgets/controls/ParamTextViewer.h"
#include "widgets/controls/StringViewer.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The system's tooltip over the text of a viewer. An open tip follows the changes of the text.
template <class Viewer, class Object>
class TGUISysTooltip : private Core::TRefHolder<Viewer>, public GUI::Widgets::CTooltipBase
{
public:
    /// The object must live for as long as the tooltip is bound to it.
    TGUISysTooltip(const Object& initial, GUI::Widgets::ETooltipStyle tipStyle)
        : Core::TRefHolder<Viewer>(initial), CTooltipBase(this->GetHeld(), tipStyle)
    {
    }

    /// To bind another object, and to set the format of a parameter's text.
    Viewer& GetViewer() { return this->GetHeld(); }
};

/// Shows the value of a parameter.
using CGUISysParamTooltip = TGUISysTooltip<Controls::CParamTextViewer, Objects::IConstCaptureParam>;

/// Shows a string.
using CGUISysStringTooltip = TGUISysTooltip<Controls::CStringViewer, Objects::IConstCaptureString>;

} // namespace Nuvrel::DataModel::GUIWidgets
