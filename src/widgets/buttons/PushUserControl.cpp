/*
 * Turns mouse and key events into pushes that share one `pushing` flag, so the two inputs never
 * hold separate pushes. Handlers go through Push and Finish, which run the derived hooks before
 * updating the state and report whether the widget survived. Leaving goes to Release directly,
 * which keeps `pushedAtLeave` for OnMouseEnter to resume from.
 */
#include "widgets/buttons/PushUserControl.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Nuvrel::DataModel::GUIWidgets
{

CPushUserControl::CPushUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard,
                                   const GUI::CLightWidget& widget, CPushableWidgetState& state)
    : CMouseTarget(nextMouse), CKeyboardTarget(nextKeyboard), widget(widget), state(state),
      keyboardInterruption(widget, EInput::Keyboard, [this] { Finish(EOutcome::Abandoned); }),
      mouseInterruption(widget, EInput::Mouse, [this] { OnMouseInterrupted(); })
{
}

void CPushUserControl::OnLeftButtonDown(const GUI::IMouseEvent& event)
{
    if (Push(EInput::Mouse))
        CMouseTarget::OnLeftButtonDown(event);
}

void CPushUserControl::OnLeftButtonUp(const GUI::IMouseEvent& event)
{
    if (Finish(widget.IsMouseOver() ? EOutcome::Committed : EOutcome::Abandoned))
        CMouseTarget::OnLeftButtonUp(event);
}

void CPushUserControl::OnLeftDoubleClick(const GUI::IMouseEvent& event)
{
    // Both halves of the click can run listeners that delete the widget, so the witness is asked
    // before each further member call.
    const auto self = WatchLifetime();
    OnLeftButtonDown(event);
    if (self.IsAlive())
        OnLeftButtonUp(event);
    if (self.IsAlive())
        CMouseTarget::OnLeftDoubleClick(event);
}

void CPushUserControl::OnMouseEnter(const GUI::IMouseEvent& event)
{
    // A mouse event cannot tell whether a key is down. A key push counts as held until Finish
    // clears `pushedAtLeave`, as OnKeyUp does.
    const bool stillHeld = pushedBy == EInput::Keyboard || event.IsButtonDown(GUI::EMouseButton::Left);
    const bool alive = pushedAtLeave && stillHeld ? Push(pushedBy) : Finish(EOutcome::Abandoned);
    if (alive)
        CMouseTarget::OnMouseEnter(event);
}

void CPushUserControl::OnMouseLeave(const GUI::IEvent& event)
{
    // Must be read before Release, which clears `pushing`.
    pushedAtLeave = pushing;
    if (Release(EOutcome::Abandoned))
        CMouseTarget::OnMouseLeave(event);
}

void CPushUserControl::OnKeyDown(const GUI::IKeyEvent& event)
{
    if (!IsPushKey(event.GetKeyCode()) || Push(EInput::Keyboard))
        CKeyboardTarget::OnKeyDown(event);
}

void CPushUserControl::OnKeyUp(const GUI::IKeyEvent& event)
{
    if (!IsPushKey(event.GetKeyCode()) || Finish(EOutcome::Committed))
        CKeyboardTarget::OnKeyUp(event);
}

bool CPushUserControl::WantsKey(const GUI::IKeyEvent& event)
{
    return IsPushKey(event.GetKeyCode()) || CKeyboardTarget::WantsKey(event);
}

bool CPushUserControl::IsPushKey(GUI::EKeyCode code) const
{
    using enum GUI::EKeyCode;
    constexpr std::array pushKeys{Enter, Up, Down, Left, Right, PageUp, PageDown};
    return std::ranges::find(pushKeys, code) != pushKeys.end();
}

bool CPushUserControl::Push(EInput input)
{
    // A repeated key or a second input during a push leaves `pushedBy` with the first input. True
    // means only that the widget exists, not that a push began.
    if (pushing || !widget.IsEnabled())
        return true;

    const auto self = WatchLifetime();
    // Set before the hook, so that a listener ending the push from within BeginPush finds one to
    // release.
    pushing = true;
    pushedBy = input;
    BeginPush();

    // A listener may have ended the push already, by disabling the widget for instance.
    if (self.IsAlive())
        state.SetPushed(pushing);
    return self.IsAlive();
}

bool CPushUserControl::Release(EOutcome outcome)
{
    // Clearing the flag first makes a nested release return at once, so EndPush runs once for each
    // push.
    if (!std::exchange(pushing, false))
        return true;

    const auto self = WatchLifetime();
    EndPush(outcome);
    if (self.IsAlive())
        state.SetPushed(pushing);
    if (self.IsAlive() && outcome == EOutcome::Committed)
        OnPushCommitted();
    return self.IsAlive();
}

bool CPushUserControl::Finish(EOutcome outcome)
{
    pushedAtLeave = false;
    return Release(outcome);
}

void CPushUserControl::OnMouseInterrupted()
{
    // An interrupted mouse must not end a push that a key holds.
    if (pushedBy == EInput::Mouse)
        Finish(EOutcome::Abandoned);
}

} // namespace Nuvrel::DataModel::GUIWidgets
