#include "widgets/buttons/ActionButtonUserControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CActionButtonUserControl::CActionButtonUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                                                   const GUI::CLightWidget& widget, Controls::CActionControl& control,
                                                   CPushableWidgetState& state)
    : CPushUserControl(nextMouse, nextKeyboard, widget, state), control(control)
{
}

CActionButtonUserControl::~CActionButtonUserControl()
{
    if (control.IsCaptured())
        control.EndCapture();
}

void CActionButtonUserControl::OnPushCommitted()
{
    const auto self = WatchLifetime();
    control.BeginCapture();
    if (self.IsAlive())
        control.GetAction().Execute();
    if (self.IsAlive())
        control.EndCapture();
}

} // namespace Nuvrel::DataModel::GUIWidgets
