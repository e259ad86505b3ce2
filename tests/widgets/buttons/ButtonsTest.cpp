/*
 * Drives parameter buttons, toggle switches, action buttons and drop-down lists with simulated
 * mouse and keyboard input, and checks what reaches the parameter or the action behind them. A
 * test puts a widget into a light host, makes gestures and reads a recorder, which logs the start
 * and end of a capture as "begin" and "end" and a change of value as "value". Take gives what was
 * logged since the last Take, so the order of the checks matters. The widgets are made in the
 * tests and refer to the parameter and the host of the fixture, which outlive them.
 */
#include "datamodel/capture/CaptureParam.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/LightHost.h"
#include "support/gui/PopupMenuAnswer.h"
#include "widgets/buttons/GUIParamButtons.h"
#include "widgets/buttons/GUIParamDropDownLists.h"
#include "widgets/buttons/GUIParamToggleSwitches.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;
using GUI::EModifier;
using GUI::EMouseButton;
using PushableWidget::EStateValue;

/// A host with one place for a button, and a parameter at the second of three values, of which the first is the
/// default.
class ButtonFixture : public testing::Test
{
protected:
    // With the size of 40 by 20 that Add sets, a widget covers x from 10 to 49 and y from 10 to
    // 29, so `inside` is its own point (5, 5) and `outside` is clear of it.
    static constexpr Core::C2DPoint corner{10, 10};
    static constexpr Core::C2DPoint inside{15, 15};
    static constexpr Core::C2DPoint outside{100, 100};

    ButtonFixture()
    {
        // The middle value tells the outcomes apart: a step gives 2, a reset gives 0, and 1 means
        // that nothing was written.
        mode.SetValue(1);
        // Drops the event of the line above, so that each test starts with an empty log.
        events.Take();
    }

    void Add(GUI::ILightWidget& widget)
    {
        widget.SetSize({40, 20});
        host.Add(widget, corner);
    }

    // Leaves the button held down; the test has to release it or interrupt the gesture itself.
    void PressInside(EMouseButton button = EMouseButton::Left)
    {
        // The press takes no position of its own, so the mouse has to be there first.
        mouse.MoveTo(inside);
        mouse.Press(button);
    }

    void ClickWith(EModifier modifier)
    {
        // Needs a name: a temporary would be gone before the click, and the modifier with it.
        const CHeldKeys held{modifier};
        mouse.Click(inside);
    }

    // The order of these members matters: the recorder and the mouse refer to members declared
    // before them, and destruction runs the other way round.
    CCaptureParam mode{EnumInfo("Flow;Loop;Trigger")};
    CCaptureRecorder events{mode};
    CLightHost host;
    CMouse& mouse = host.GetMouse();
};

using PushableState = ButtonFixture;
using ParamButton = ButtonFixture;
using ToggleSwitch = ButtonFixture;
using MenuButton = ButtonFixture;

// Adds one condition after another and then takes them away, so that each look shows up only when
// nothing of a higher rank hides it.
TEST_F(PushableState, RanksDisabledOverPushedOverHoveredOverFocused)
{
    CGUIInvisibleParamButton button(mode);
    Add(button);
    CPushableWidgetState& state = button.GetPushableState();
    std::vector<EStateValue> seen;
    const auto subscription = state.GetValueChangedEventProvider().Subscribe([&] { seen.push_back(state.GetValue()); });

    button.SetFocus(true);
    mouse.MoveTo(inside);
    // These two calls together add a single entry, Pushed, to the list.
    state.SetPushed(true);
    state.Update();
    button.SetEnabled(false);
    // GetPushed gives the stored flag, while IsPushed also asks whether the widget is enabled.
    // Clearing the flag while disabled therefore changes no look, and enabling goes straight to
    // MouseOver.
    EXPECT_TRUE(state.GetPushed());
    EXPECT_FALSE(state.IsPushed());
    state.SetPushed(false);
    button.SetEnabled(true);
    mouse.MoveTo(outside);
    button.SetFocus(false);

    using enum EStateValue;
    EXPECT_EQ(seen, (std::vector{Focused, MouseOver, Pushed, Disabled, MouseOver, Focused, Normal}));
}

// Gives pictures to three of the states and none to Disabled.
TEST_F(PushableState, ChoosesThePictureAndAMissingOneShowsNothing)
{
    CGUIImageParamToggleSwitch toggle(mode);
    CPushableImageWidgetGraphics& graphics = toggle.GetGraphics();
    graphics.SetImage(ToIndex(EStateValue::Normal), *CPicture({20, 10}, 0xFF0000FF).CreateImage());
    graphics.SetImage(ToIndex(EStateValue::MouseOver), *CPicture({20, 10}, 0xFF00FF00).CreateImage());
    graphics.SetAlphaImage(ToIndex(EStateValue::Pushed), *CPicture({10, 12}, 0xFFFF0000).CreateImage());
    graphics.FitToImages();
    host.Add(toggle, corner);

    // The width and the height are each the largest among the pictures: 20 from the first two, 12
    // from the pushed one.
    EXPECT_EQ(toggle.GetSize(), Core::C2DSize(20, 12));
    EXPECT_EQ(host.Capture().FindColor(0x0000FF), Core::C2DRectangle(corner, Core::C2DSize(20, 10)));
    mouse.MoveTo(inside);
    EXPECT_EQ(host.Capture().ColorAt(15, 15), 0x00FF00);
    mouse.Press();
    // The pushed picture is smaller in width, so this also checks that nothing of the wider
    // MouseOver picture is left beside it.
    EXPECT_EQ(host.Capture().FindOtherThan(0), Core::C2DRectangle(corner, Core::C2DSize(10, 12)));
    toggle.SetEnabled(false);
    EXPECT_TRUE(host.Capture().FindOtherThan(0).IsEmpty());
    // The point (5, 5) lies within the size, but without a picture for the state there is nothing
    // to hit.
    EXPECT_FALSE(toggle.HitTest({5, 5}));
}

TEST_F(ParamButton, AnInvisibleOneIsHitWithinItsSize)
{
    CGUIInvisibleParamButton button(mode);
    Add(button);

    EXPECT_TRUE(button.IsTransparent());
    EXPECT_TRUE(button.HitTest({0, 0}));
    EXPECT_TRUE(button.HitTest({39, 19}));
    // The right and bottom edges are exclusive: in a width of 40 the last column that is hit is
    // 39.
    for (const Core::C2DPoint point : {Core::C2DPoint{40, 0}, {0, 20}, {-1, 0}})
        EXPECT_FALSE(button.HitTest(point));
}

// Pressing only opens the capture; the step is written on release, just before the capture ends.
TEST_F(ParamButton, StepsOnReleaseAndWrapsUnlessToldNotTo)
{
    CGUIInvisibleParamButton button(mode);
    Add(button);

    PressInside();
    EXPECT_EQ(events.Take(), "begin");
    mouse.Release();
    EXPECT_EQ(events.Take(), "value end");
    EXPECT_EQ(mode.GetValue(), 2);

    // The value is already the last one, so without the loop the click leaves it at 2.
    button.SetLoop(false);
    mouse.Click(inside);
    EXPECT_EQ(mode.GetValue(), 2);

    button.SetLoop(true);
    // The Down key steps forward, as a click does: from 2 it wraps to 0 and does not go back to 1.
    PressKey(host.GetHandle(), VK_DOWN);
    EXPECT_EQ(mode.GetValue(), 0);

    // A double click counts as two steps, from 0 through 1 to 2.
    mouse.DoubleClick(inside);
    EXPECT_EQ(mode.GetValue(), 2);
    EXPECT_FALSE(mode.IsCaptured());
}

TEST_F(ParamButton, StepsARealOnlyIfItHasPositionsAndFinelyWithShift)
{
    CCaptureParam level(RealInfo(0, 100));
    CCaptureRecorder levelEvents(level);
    CGUIInvisibleParamButton button(level);
    Add(button);

    // A continuous parameter has no next position, so the gesture opens and closes without a
    // value.
    mouse.Click(inside);
    EXPECT_EQ(levelEvents.Take(), "begin end");

    // Eleven positions divide 0 to 100 into ten steps of 10. Shift makes the step ten times finer,
    // so the next click adds 1 and gives 11.
    button.GetControl().SetPositionsCount(11);
    mouse.Click(inside);
    EXPECT_NEAR(level.GetValue(), 10, 1e-9);
    ClickWith(EModifier::Shift);
    EXPECT_NEAR(level.GetValue(), 11, 1e-9);
}

TEST_F(ParamButton, LetsGoOutsideAndPushesAgainOnComingBack)
{
    CGUIInvisibleParamButton button(mode);
    Add(button);

    // The release happens outside, so no step is written. Moving back without a button held begins
    // nothing.
    mouse.Drag(inside, outside);
    mouse.MoveTo(inside);
    EXPECT_EQ(events.Take(), "begin end");

    mouse.Press();
    mouse.MoveTo(outside);
    EXPECT_FALSE(button.GetPushableState().IsPushed());
    mouse.MoveTo(inside);
    EXPECT_TRUE(button.GetPushableState().IsPushed());
    mouse.Release();
    // Leaving ends the first capture and coming back begins a second one, and only the release
    // over the button writes the step.
    EXPECT_EQ(events.Take(), "begin end begin value end");
}

TEST_F(ParamButton, ResetsByModifierRightButtonAndLowerCaseD)
{
    CGUIInvisibleParamButton button(mode);
    Add(button);
    // Starts each gesture from 1 with an empty log, and gives the events together with the value
    // that is left.
    const auto record = [&](const std::function<void()>& gesture) {
        mode.SetValue(1);
        events.Take();
        gesture();
        return events.Take() + " -> " + std::to_string(static_cast<int>(mode.GetValue()));
    };

    EXPECT_EQ(record([&] { ClickWith(EModifier::Alt); }), "begin value end -> 0");
    EXPECT_EQ(record([&] { mouse.Click(inside, EMouseButton::Right); }), "begin value end -> 0");
    // The key resets at once, without a capture around it. The capital letter does nothing here,
    // unlike on a drop-down list.
    EXPECT_EQ(record([&] { TypeText(host.GetHandle(), "d"); }), "value -> 0");
    EXPECT_EQ(record([&] { TypeText(host.GetHandle(), "D"); }), " -> 1");

    button.GetUserControl().SetResetModifier(EModifier::Control);
    // Once the reset belongs to Control, a click with Alt is an ordinary step, from 1 to 2.
    EXPECT_EQ(record([&] { ClickWith(EModifier::Alt); }), "begin value end -> 2");
    EXPECT_EQ(record([&] { ClickWith(EModifier::Control); }), "begin value end -> 0");
}

TEST_F(ParamButton, AnInterruptedGestureEndsWithoutAStep)
{
    CGUIInvisibleParamButton button(mode);
    Add(button);

    button.SetFocus(true);
    // The key stays down, so the capture is still open when the focus goes away; losing the focus
    // has to close it without a step.
    KeyDown(host.GetHandle(), VK_RETURN);
    button.SetFocus(false);
    EXPECT_EQ(events.Take(), "begin end");

    PressInside();
    button.SetEnabled(false);
    EXPECT_EQ(events.Take(), "begin end");
    // The late release and the keys meet a disabled button and must leave no trace, not even after
    // it is enabled again.
    mouse.Release();
    PressKey(host.GetHandle(), VK_RETURN);
    TypeText(host.GetHandle(), "d");
    button.SetEnabled(true);
    EXPECT_EQ(events.Take(), "");
    EXPECT_FALSE(button.GetPushableState().IsPushed());

    // A right press brings a complete reset although the button is disabled before any release.
    PressInside(EMouseButton::Right);
    button.SetEnabled(false);
    EXPECT_EQ(events.Take(), "begin value end");
}

TEST_F(ParamButton, ShowsTheFrameOfTheValueFromTheStripOfTheState)
{
    // Each strip holds three frames of 10 by 10 pixels, one above the other, coloured with one,
    // two and three times `unit`. The colour at a point thus tells both the strip and the frame.
    const auto createStrip = [](ARGB unit) {
        return CPicture({10, 30}, [unit](int, int y) { return 0xFF000000 + unit * (y / 10 + 1); }).CreateImage();
    };
    CGUIImageParamButton button(mode);
    button.GetGraphics().SetFramesCount(3);
    button.GetGraphics().SetImage(ToIndex(EStateValue::Normal), *createStrip(0x000040));
    button.GetGraphics().SetImage(ToIndex(EStateValue::MouseOver), *createStrip(0x004000));
    button.GetGraphics().SetImage(ToIndex(EStateValue::Pushed), *createStrip(0x400000));
    button.GetGraphics().FitToImages();
    host.Add(button, corner);

    // Value 1 selects the second frame, 2 * 0x40 = 0x80 in the Normal strip. The press changes
    // only the strip. The release steps to value 2 with the mouse still over the button, which
    // gives 3 * 0x4000 = 0xC000.
    EXPECT_EQ(host.Capture().ColorAt(15, 15), 0x000080);
    PressInside();
    EXPECT_EQ(host.Capture().ColorAt(15, 15), 0x800000);
    mouse.Release();
    EXPECT_EQ(host.Capture().ColorAt(15, 15), 0x00C000);
}

TEST_F(ToggleSwitch, IsOnWhileHeldOverIt)
{
    CCaptureParam placeholder(RealInfo());
    // Made on another parameter and then connected to `mode`, so that the gestures below also show
    // that the switch follows its new binding.
    CGUIInvisibleParamToggleSwitch toggle(placeholder);
    toggle.GetControl().Connect(mode);
    Add(toggle);

    PressInside();
    EXPECT_EQ(mode.GetValue(), 2);
    mouse.MoveTo(outside);
    EXPECT_EQ(mode.GetValue(), 0);
    mouse.MoveTo(inside);
    EXPECT_EQ(mode.GetValue(), 2);
    mouse.Release();
    EXPECT_EQ(mode.GetValue(), 0);
    // Going outside ends the gesture with the switch off, and coming back with the button held
    // starts a new one.
    EXPECT_EQ(events.Take(), "begin value value end begin value value end");

    // Unlike the parameter button, the switch takes no reset from the right button.
    mouse.Click(inside, EMouseButton::Right);
    EXPECT_EQ(events.Take(), "");

    // With the axis reversed, on is 0 and off is 2, so a key pressed and let go leaves 2.
    toggle.GetControl().SetReverse(true);
    PressKey(host.GetHandle(), VK_NEXT);
    EXPECT_EQ(mode.GetValue(), 2);
}

TEST_F(ToggleSwitch, AKeyHoldsItThroughMovesOfTheMouseAndIsForgottenOnceUp)
{
    CGUIInvisibleParamToggleSwitch toggle(mode);
    Add(toggle);
    mouse.MoveTo(inside);
    toggle.SetFocus(true);

    KeyDown(host.GetHandle(), VK_RETURN);
    mouse.MoveTo({16, 16});
    // The key turned the switch on, and the small move within it added no event.
    EXPECT_EQ(events.Take(), "begin value");

    mouse.MoveTo(outside);
    KeyUp(host.GetHandle(), VK_RETURN);
    mouse.MoveTo(inside);
    // Leaving and letting the key up give one value and one end between them. The return of the
    // mouse adds nothing, since the key is no longer held.
    EXPECT_EQ(events.Take(), "value end");
}

TEST_F(ToggleSwitch, NoInterruptionLeavesItOn)
{
    // The interruptions capture this pointer by reference, so each acts on the switch made for its
    // own round.
    std::unique_ptr<CGUIInvisibleParamToggleSwitch> toggle;
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"disabled", [&] { toggle->SetEnabled(false); }},
        {"another window focused", [&] { SetFocus(host.GetWindow().GetHandle()); }},
        {"release missed",
         [&] {
             // A second mouse, on which no button was pressed, reports a move. The switch learns
             // from it that the release went past it.
             CMouse(host.GetHandle()).MoveTo({16, 16});
         }},
        {"mouse taken by another window", [&] { mouse.LoseToAnotherWindow(); }},
        {"removed", [&] { host.GetRoot().RemoveChild(*toggle); }},
        {"deleted", [&] { toggle.reset(); }},
    };

    for (const auto& [name, interrupt] : interruptions)
    {
        SCOPED_TRACE(name);
        toggle = std::make_unique<CGUIInvisibleParamToggleSwitch>(mode);
        Add(*toggle);
        PressInside();
        interrupt();
        // The first round turns on from 1 and the later ones from 0; either way there is one
        // change to 2 and one back to 0.
        EXPECT_EQ(events.Take(), "begin value value end");
        EXPECT_EQ(mode.GetValue(), 0);
        // Lifts the button for the next round; by now the switch may be removed or deleted.
        mouse.Release();
    }
}

class ActionButton : public ButtonFixture
{
protected:
    int runs = 0;
    CAction action{[this] { ++runs; }};
};

TEST_F(ActionButton, RunsOnReleaseOverItWithItsControlCaptured)
{
    CGUIInvisibleActionButton button(action);
    Add(button);
    CCaptureRecorder log;
    log.WatchCapture(button.GetControl());

    // None of these may run the action: a release outside, the right button, and a press that
    // leaves and comes back but is not yet released.
    mouse.Drag(inside, outside);
    mouse.Click(inside, EMouseButton::Right);
    PressInside();
    mouse.MoveTo(outside);
    mouse.MoveTo(inside);
    EXPECT_EQ(runs, 0);

    log.Watch(button.GetPushableState().GetValueChangedEventProvider(), "look");
    mouse.Release();
    EXPECT_EQ(runs, 1);
    // The button changes its look before its control is captured. As the capture has been watched
    // since before the first gesture, this also shows that none of the earlier ones captured
    // anything.
    EXPECT_EQ(log.Take(), "look begin end");

    mouse.DoubleClick(inside);
    EXPECT_EQ(runs, 3);
}

TEST_F(ActionButton, OnlyEnterRunsItAndOnceHoweverLongItIsHeld)
{
    CGUIInvisibleActionButton button(action);
    Add(button);
    button.SetFocus(true);

    PressKey(host.GetHandle(), VK_DOWN);
    KeyDown(host.GetHandle(), VK_RETURN);
    // A second key down without a key up, as the keyboard's repeat sends it; the action still
    // waits for the one release.
    KeyDown(host.GetHandle(), VK_RETURN);
    EXPECT_TRUE(button.GetPushableState().IsPushed());
    EXPECT_EQ(runs, 0);
    KeyUp(host.GetHandle(), VK_RETURN);
    EXPECT_EQ(runs, 1);
}

TEST_F(ActionButton, FollowsItsActionAndDropsAPushWhenThatIsDisabled)
{
    CAction placeholder;
    // The button starts on a disabled action, so becoming pushable below is the work of Connect.
    placeholder.SetEnabled(false);
    CGUIInvisibleActionButton button(placeholder);
    Add(button);
    EXPECT_EQ(button.GetPushableState().GetValue(), EStateValue::Disabled);

    button.GetControl().Connect(action);
    PressInside();
    EXPECT_TRUE(button.GetPushableState().IsPushed());
    // Disabling drops the push for good: enabling again before the release does not bring it back,
    // and the action does not run.
    action.SetEnabled(false);
    action.SetEnabled(true);
    mouse.Release();
    EXPECT_EQ(runs, 0);
}

TEST_F(ActionButton, MayBeDeletedByItsAction)
{
    auto button = std::make_unique<CGUIInvisibleActionButton>(action);
    // The command destroys the button from within the button's own release, so nothing of it may
    // be used afterwards. The capture must still be ended, and the second half of the double click
    // finds no button.
    action.SetCommand([&] { button.reset(); });
    Add(*button);
    CCaptureRecorder log;
    log.WatchCapture(button->GetControl());

    mouse.DoubleClick(inside);
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(log.Take(), "begin end");
}

TEST_F(MenuButton, ListsTheValuesAndWritesTheChosenOne)
{
    CGUIInvisibleParamDropDownList list(mode);
    list.GetTextViewer().GetConverter().SetTextTemplate("{text_value}");
    Add(list);

    // Has to exist before the click that opens the menu, as it picks the item in the user's place.
    const CPopupMenuAnswer answer({"Trigger"});
    mouse.Click(inside);
    // The star marks the current value, 1. The items are the bare names of the values because of
    // the template set above.
    EXPECT_EQ(DescribeMenu(answer.GetSeen()), "Flow, *Loop, Trigger");
    EXPECT_EQ(mode.GetValue(), 2);
    EXPECT_EQ(events.Take(), "begin value end");
}

TEST_F(MenuButton, FollowsTheAxisAndWritesNothingWhenDismissed)
{
    CGUIImageParamDropDownList list(mode);
    list.GetTextViewer().GetConverter().SetTextTemplate("{text_value}");
    list.GetControl().SetReverse(true);
    Add(list);
    list.SetFocus(true);

    // Without an item the answer dismisses the menu: the capture opens and closes, and the value
    // stays.
    const CPopupMenuAnswer answer;
    PressKey(host.GetHandle(), VK_RETURN);
    EXPECT_EQ(DescribeMenu(answer.GetSeen()), "Trigger, *Loop, Flow");
    EXPECT_EQ(events.Take(), "begin end");
}

TEST_F(MenuButton, HasNoMenuForAContinuousParameterAndOneItemForOnePosition)
{
    CCaptureParam level(RealInfo(2, 10, 5));
    CCaptureRecorder levelEvents(level);
    CGUIInvisibleParamDropDownList list(level);
    // A fixed text gives the item a known name by which the answer can pick it.
    list.GetTextViewer().GetConverter().SetTextTemplate("only");
    Add(list);

    const CPopupMenuAnswer answer({"only"});
    mouse.Click(inside);
    // Without positions there is nothing to list, so not even a capture begins.
    EXPECT_EQ(levelEvents.Take(), "");

    list.GetControl().SetPositionsCount(1);
    mouse.Click(inside);
    EXPECT_EQ(DescribeMenu(answer.GetSeen()), "*only");
    // The single position stands for the minimum, so choosing it moves the value from 5 to 2.
    EXPECT_EQ(level.GetValue(), 2);
}

TEST_F(MenuButton, ResetsByRightClickAndEitherD)
{
    CGUIInvisibleParamDropDownList list(mode);
    Add(list);

    mouse.Click(inside, EMouseButton::Right);
    EXPECT_EQ(events.Take(), "begin value end");
    for (const char* key : {"d", "D"})
    {
        // Moves the value away from the default, as otherwise the second key would have nothing to
        // show.
        mode.SetValue(2);
        TypeText(host.GetHandle(), key);
        EXPECT_EQ(mode.GetValue(), 0) << key;
    }
}

TEST_F(MenuButton, MayBeDeletedWhileItsMenuIsOpen)
{
    auto list = std::make_unique<CGUIInvisibleParamDropDownList>(mode);
    list->GetTextViewer().GetConverter().SetTextTemplate("{text_value}");
    Add(*list);
    // Deletes the list on the first message that arrives while the parameter is captured, which is
    // while its menu is open.
    const auto onMessage = host.GetAdapter().GetEvents().Subscribe([&](const GUI::IEvent&) {
        if (mode.IsCaptured())
            list.reset();
    });

    const CPopupMenuAnswer answer({"Trigger"});
    mouse.Click(inside);
    EXPECT_TRUE(answer.WasShown());
    EXPECT_EQ(list, nullptr);
    // "Trigger" was the answer, but the list is gone by then: the capture ends and nothing is
    // written.
    EXPECT_EQ(events.Take(), "begin end");
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
