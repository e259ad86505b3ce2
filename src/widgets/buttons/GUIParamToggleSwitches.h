#pragma once

#include "widgets/buttons/PushButtonWidget.h"
#include "widgets/buttons/PushableImageWidgetGraphics.h"
#include "widgets/buttons/ToggleSwitchUserControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A switch that is on only while it is held: it writes the maximum when pushed, and the minimum when let go.
template <class Look>
class TGUIParamToggleSwitch : public TPushButtonWidget<Controls::CParamControl, Look, CToggleSwitchUserControl>
{
public:
    /// The parameter must live for as long as the switch is bound to it.
    explicit TGUIParamToggleSwitch(Objects::ICaptureParam& initial) : TGUIParamToggleSwitch::TPushButtonWidget(initial)
    {
        this->GetControl().SetPositionsCount(2);
    }
};

using CGUIImageParamToggleSwitch = TGUIParamToggleSwitch<CPushableImageWidgetGraphics>;
using CGUIInvisibleParamToggleSwitch = TGUIParamToggleSwitch<Graphics::C2DEmptyGraphics>;

} // namespace Nuvrel::DataModel::GUIWidgets
