#pragma once

#include "widgets/buttons/ActionButtonUserControl.h"
#include "widgets/buttons/PushButtonWidget.h"
#include "widgets/buttons/PushableImageWidgetGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A button that runs an action, and is enabled when the action is. The action may delete the button.
template <class Look>
class TGUIActionButton : public TPushButtonWidget<Controls::CActionControl, Look, CActionButtonUserControl>
{
public:
    /// The action must live for as long as the button is bound to it.
    explicit TGUIActionButton(Objects::IConstAction& initial) : TGUIActionButton::TPushButtonWidget(initial)
    {
        Core::IEventProvider& enableChanged = this->GetControl().GetEnableChangedEventProvider();
        subscription = enableChanged.Subscribe([this] { OnActionEnableChanged(); });
        OnActionEnableChanged();
    }

private:
    void OnActionEnableChanged() { this->SetEnabled(this->GetControl().IsEnabled()); }

    Core::CCallbackHelper subscription;
};

using CGUIImageActionButton = TGUIActionButton<CPushableImageWidgetGraphics>;
using CGUIInvisibleActionButton = TGUIActionButton<Graphics::C2DEmptyGraphics>;

} // namespace Nuvrel::DataModel::GUIWidgets
