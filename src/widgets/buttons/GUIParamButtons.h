#pragma once

#include "widgets/buttons/ButtonUserControl.h"
#include "widgets/buttons/PushButtonWidget.h"
#include "widgets/knobs/ParamKnobGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A button that steps a parameter through its positions; CButtonUserControl has the gestures.
template <class Look>
class TGUIParamButton : public TPushButtonWidget<Controls::CParamControl, Look, CButtonUserControl>
{
public:
    /// The parameter must live for as long as the button is bound to it.
    explicit TGUIParamButton(Objects::ICaptureParam& initial) : TGUIParamButton::TPushButtonWidget(initial) {}

    /// Whether the last position is followed by the first, as it is at first.
    void SetLoop(bool enable) { this->GetUserControl().SetLoop(enable); }
    bool GetLoop() const { return this->GetUserControl().GetLoop(); }
};

/// Shows the frame of the parameter's position, from the film strip of the button's state.
using CGUIImageParamButton = TGUIParamButton<CParamKnobGraphics>;
using CGUIInvisibleParamButton = TGUIParamButton<Graphics::C2DEmptyGraphics>;

} // namespace Nuvrel::DataModel::GUIWidgets
