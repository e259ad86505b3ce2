#pragma once

#include "foundation/ownership/Holder.h"
#include "widgets/buttons/DropDownListButtonAction.h"
#include "widgets/buttons/GUIActionButtons.h"
#include "widgets/buttons/SkinParamDropDownUserControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A menu button: an action button whose action lets the user choose among the values of a parameter.
template <class Look>
class TGUIParamDropDownList : private Core::TRefHolder<CDropDownListButtonAction>, public TGUIActionButton<Look>
{
public:
    /// The parameter must live for as long as the button is bound to it.
    explicit TGUIParamDropDownList(Objects::ICaptureParam& initial)
        : TRefHolder(initial), TGUIActionButton<Look>(GetHeld()),
          resetControl(&this->GetUserControl(), &this->GetUserControl(), *this, GetControl())
    {
        GetAction().SetWidget(*this);
    }

    CDropDownListButtonAction& GetAction() { return GetHeld(); }

    /// The binding of the parameter, in place of that of the action, which is not to be rebound.
    Controls::CParamControl& GetControl() { return GetAction().GetControl(); }

    /// To set the format of the items.
    Controls::CParamTextViewer& GetTextViewer() { return GetAction().GetTextViewer(); }

    GUI::IMouseTarget& GetMouseControl() override { return resetControl; }
    GUI::IKeyboardTarget& GetKeyboardControl() override { return resetControl; }

private:
    CSkinParamDropDownUserControl resetControl;
};

using CGUIImageParamDropDownList = TGUIParamDropDownList<CPushableImageWidgetGraphics>;
using CGUIInvisibleParamDropDownList = TGUIParamDropDownList<Graphics::C2DEmptyGraphics>;

} // namespace Nuvrel::DataModel::GUIWidgets
