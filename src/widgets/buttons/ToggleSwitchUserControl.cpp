/*
 * Holds the parameter at 1 between the two push hooks and returns it to 0, with both writes placed
 * inside the gesture.
 */
#include "widgets/buttons/ToggleSwitchUserControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

constexpr double offPosition = 0;
constexpr double onPosition = 1;

} // namespace

CToggleSwitchUserControl::CToggleSwitchUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                                                   const GUI::CLightWidget& widget, Controls::CParamControl& control,
                                                   CPushableWidgetState& state)
    : CPushUserControl(nextMouse, nextKeyboard, widget, state), control(control), gesture({&control})
{
}

// EndPush cannot be reached from the base destructor, because this part of the object is gone by
// then, so an open push is switched off here.
CToggleSwitchUserControl::~CToggleSwitchUserControl()
{
    // The capture ends with the parameter control.
    if (IsPushing() && control.IsObjectAlive())
        control.SetNormalizedValue(offPosition);
}

void CToggleSwitchUserControl::BeginPush()
{
    const auto self = WatchLifetime();
    gesture.Begin();
    // Beginning the gesture may end the push again, and writing 1 after EndPush would leave the
    // switch on.
    if (self.IsAlive() && IsPushing())
        control.SetNormalizedValue(onPosition);
}

void CToggleSwitchUserControl::EndPush(EOutcome)
{
    const auto self = WatchLifetime();
    control.SetNormalizedValue(offPosition);
    if (self.IsAlive())
        gesture.End();
}

} // namespace Nuvrel::DataModel::GUIWidgets
