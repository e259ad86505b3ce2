#pragma once

#include "graphics/drawers/2DEmptyGraphics.h"
#include "gui/light/LightWidget.h"
#include "widgets/buttons/PushableWidgetState.h"

#include <type_traits>

namespace Nuvrel::DataModel::GUIWidgets
{

/// The frame of every skinned button: a binding, the pushable state, a look, and a user control that writes.
///
/// The look is either C2DEmptyGraphics, for a hot spot over a skin's background, or graphics that follow the state and
/// perhaps the binding too. The mouse takes the keyboard focus to a button without a click.
template <class Control, class Look, class UserControl>
class TPushButtonWidget : public GUI::CLightWidget
{
public:
    /// To bind another object, to configure a parameter's axis, and to watch the capture.
    Control& GetControl() { return control; }

    /// To set the pictures or the size.
    Look& GetGraphics() final { return look; }

    CPushableWidgetState& GetPushableState() { return pushableState; }
    UserControl& GetUserControl() { return userControl; }
    const UserControl& GetUserControl() const { return userControl; }

    GUI::IMouseTarget& GetMouseControl() override { return userControl; }
    GUI::IKeyboardTarget& GetKeyboardControl() override { return userControl; }

protected:
    template <class Object>
    explicit TPushButtonWidget(Object& initial)
        : control(initial), pushableState(*this), look(CreateLook()),
          userControl(&CLightWidget::GetMouseControl(), &CLightWidget::GetKeyboardControl(), *this, control,
                      pushableState)
    {
        SetAutoFocus(true);
        ConnectGraphics();
    }

private:
    Look CreateLook()
    {
        if constexpr (std::is_same_v<Look, Graphics::C2DEmptyGraphics>)
            return Look(/*transparent*/ true, /*mouseSensitive*/ true);
        else if constexpr (std::is_constructible_v<Look, Control&, CPushableWidgetState&>)
            return Look(control, pushableState);
        else
            return Look(pushableState);
    }

    Control control;
    CPushableWidgetState pushableState;
    Look look;
    UserControl userControl;
};

} // namespace Nuvrel::DataModel::GUIWidgets
