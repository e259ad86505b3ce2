/*
 * Drives an image knob, and a text that is dragged like one, by mouse, wheel and keyboard, and
 * compares the parameter's value and the recorded order of begin, value and end. One fixture sends
 * input through the test mouse and key helpers; the other posts messages to a host window with a
 * system menu, where focus and Alt matter. A drag adds its distance divided by the pixel range to
 * the value, so with 60 pixels a move of 30 adds 0.5. Taking the events empties the record, which
 * is how tests drop what their own setup caused.
 */
#include "datamodel/capture/CaptureParam.h"
#include "gui/light/LightWidgetGeometry.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/graphics/Canvas.h"
#include "support/gui/LightHost.h"
#include "widgets/knobs/GUIImageParamKnob.h"
#include "widgets/knobs/GUIParamTextControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;
using GUI::EModifier;
using GUI::EMouseButton;
using PushableWidget::EStateValue;

constexpr double tolerance = 1e-9;

/// A continuous knob of 40 by 40 in plain grey.
std::unique_ptr<CGUIImageParamKnob> MakeGreyKnob(CCaptureParam& param)
{
    auto knob = std::make_unique<CGUIImageParamKnob>(param);
    // Covers each state, since a state without an image paints nothing, as the strip test further
    // down shows for Disabled.
    for (int state = 0; state < PushableWidget::stateCount; ++state)
        knob->GetGraphics().SetImage(state, *CPicture({40, 80}, 0xFF808080).CreateImage());
    knob->GetGraphics().FitToImages();
    // Done after the images are fitted: a new knob has 2 positions, and in the strip test 5 frames
    // bring 5. The drag tests need a value that can move smoothly.
    knob->GetControl().SetPositionsCount(Controls::continuousPositions);
    return knob;
}

/// A continuous knob of 40 by 40 at 0.2, with the default 0.5, the focus and the mouse over it.
class Knob : public testing::Test
{
protected:
    Knob()
    {
        host.Add(*knob, {10, 80});
        mouse.MoveTo(center);
        knob->SetFocus(true);
        param.SetValue(0.2);
        // Drops the value event of the line above, so that each test starts with an empty record.
        events.Take();
    }

    // Counts from the centre, not from the last place: MoveUp(30) and then MoveUp(90) end 90
    // pixels up, not 120.
    void MoveUp(int pixels) { mouse.MoveTo({center.x, center.y - pixels}); }

    // Middle of the knob in the host: 10 + 20 and 80 + 20.
    static constexpr Core::C2DPoint center{30, 100};

    CCaptureParam param{RealInfo(0, 1, 0.5)};
    CCaptureRecorder events{param};
    CLightHost host;
    CMouse& mouse = host.GetMouse();
    const HWND window = host.GetHandle();
    // Declared last, so it is destroyed before the host and the parameter; held by pointer, so a
    // test can delete it earlier.
    std::unique_ptr<CGUIImageParamKnob> knob = MakeGreyKnob(param);
};

TEST_F(Knob, ADragIsOneGestureThatFollowsThePointerAlongItsAxis)
{
    mouse.Press();
    MoveUp(30);
    EXPECT_NEAR(param.GetValue(), 0.7, tolerance);
    EXPECT_TRUE(knob->GetPushableState().IsPushed());
    // 0.2 + 90 / 60 is 1.7, which is clamped to 1.
    MoveUp(90);
    mouse.Release();
    EXPECT_EQ(param.GetValue(), 1);
    EXPECT_FALSE(knob->GetPushableState().IsPushed());
    EXPECT_EQ(events.Take(), "begin value value end");

    knob->SetHorizontal(true);
    knob->SetPixelRange(100);
    // Only the x distance counts now: 1 - 25 / 100 = 0.75, and the 100 pixels upwards are ignored.
    mouse.Drag(center, {center.x - 25, 0});
    EXPECT_NEAR(param.GetValue(), 0.75, tolerance);
}

TEST_F(Knob, ShiftAndTheWheelInMidDragNeitherJumpNorSplitTheGesture)
{
    mouse.Press();
    // Gives 0.2 + 12 / 60 = 0.4. With Shift the next 60 pixels count a tenth and add 0.1, and
    // after it the last 6 add 0.1 at the full rate. Applying a new rate to the whole way from the
    // press would make the value jump.
    MoveUp(12);
    {
        const CHeldKeys fine{EModifier::Shift};
        MoveUp(72);
        EXPECT_NEAR(param.GetValue(), 0.5, tolerance);
    }
    KeyUp(window, VK_SHIFT);
    MoveUp(78);
    EXPECT_NEAR(param.GetValue(), 0.6, tolerance);
    // The notch falls within the drag's gesture: it adds the fourth value but no begin or end of
    // its own.
    mouse.Wheel(1);
    mouse.Release();
    EXPECT_EQ(events.Take(), "begin value value value value end");
}

TEST_F(Knob, AWheelNotchIsOneStep)
{
    const struct
    {
        const char* name;
        int positions, pixelRange;
        bool fine;
        double step;
    } cases[] = {
        {"continuous", -1, 60, false, 1.0 / 60}, {"continuous, fine", -1, 60, true, 1.0 / 600},
        {"stepped", 11, 60, false, 0.1},         {"stepped, fine", 11, 60, true, 0.01},
        {"one position", 1, 60, false, 0},       {"no range", -1, 0, false, 0},
    };
    // A continuous knob steps by one pixel of its range, 1 / 60, and a stepped one by 1 / (11 - 1)
    // = 0.1; Shift divides either by ten. With a single position or a range of 0 the divisor would
    // be zero, and the step is 0 instead.
    for (const auto& [name, positions, pixelRange, fine, step] : cases)
    {
        knob->GetControl().SetPositionsCount(positions);
        knob->SetPixelRange(pixelRange);
        param.SetValue(0.2);
        // The coarse cases hold Control, which must not change the step.
        const CHeldKeys held{fine ? EModifier::Shift : EModifier::Control};
        mouse.Wheel(-2);
        EXPECT_NEAR(param.GetValue(), 0.2 - 2 * step, tolerance) << name;
        // Shift is still held here in the fine cases, yet fine mode has ended with the wheel's
        // turn.
        EXPECT_FALSE(param.IsCaptured() || knob->GetControl().IsFineMode()) << name;
    }
}

TEST_F(Knob, ResetsByModifierRightClickAndKey)
{
    // An ordinary drag of 6 pixels gives 0.2 + 6 / 60 = 0.3. One begun with the reset modifier
    // gives the default 0.5 and ignores the movement.
    const auto drag = [&](EModifier modifier) {
        param.SetValue(0.2);
        const CHeldKeys held{modifier};
        mouse.Drag(center, {center.x, center.y - 6});
        return param.GetValue();
    };
    EXPECT_EQ(drag(EModifier::Alt), 0.5);
    // Setting 0.2 on a parameter that is already there records nothing, so the one value is the
    // reset.
    EXPECT_EQ(events.Take(), "begin value end");

    knob->GetMouseControl().SetResetModifier(EModifier::Control);
    EXPECT_EQ(drag(EModifier::Control), 0.5);
    EXPECT_NEAR(drag(EModifier::Alt), 0.3, tolerance);

    events.Take();
    mouse.Click(center, EMouseButton::Right);
    EXPECT_EQ(events.Take(), "begin value end");
    EXPECT_EQ(param.GetValue(), 0.5);

    param.SetValue(0);
    TypeText(window, "D");
    // The first value comes from setting 0 and the second from the key, which resets without a
    // begin or end.
    EXPECT_EQ(events.Take(), "value value");
    EXPECT_EQ(param.GetValue(), 0.5);
}

TEST_F(Knob, AHeldKeyIsOneGestureAndEachCharacterAnother)
{
    knob->SetPixelRange(100);
    KeyDown(window, VK_UP);
    // A single message with a repeat count of 3 makes three steps but one value: 0.2 + 0.01 + 0.03
    // = 0.24.
    KeyDown(window, VK_UP, 3);
    KeyUp(window, VK_UP);
    EXPECT_NEAR(param.GetValue(), 0.24, tolerance);
    EXPECT_EQ(events.Take(), "begin value value end");

    // Page Up makes five steps of 0.01, and Shift makes Left a tenth of a step: 0.24 + 0.05 -
    // 0.001 = 0.289.
    PressKey(window, VK_PRIOR);
    PressKey(window, VK_LEFT, {EModifier::Shift});
    EXPECT_NEAR(param.GetValue(), 0.289, tolerance);

    // On a reversed control the characters go by the value, and the arrows by the position.
    knob->GetControl().SetReverse(true);
    events.Take();
    // Two down and one up leave 0.279; Right on the reversed control then lowers the value to
    // 0.269.
    TypeText(window, "--+");
    EXPECT_EQ(events.Take(), "begin value end begin value end begin value end");
    PressKey(window, VK_RIGHT);
    EXPECT_NEAR(param.GetValue(), 0.269, tolerance);
}

TEST_F(Knob, WhateverInterruptsAGestureEndsIt)
{
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"drag", [&] { mouse.Press(); }},
        {"right button", [&] { mouse.Press(EMouseButton::Right); }},
        {"key", [&] { KeyDown(window, VK_UP); }},
    };
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"focus to a sibling", [&] { host.GetRoot().SetFocus(true); }},
        {"focus to another window", [&] { ::SetFocus(host.GetWindow().GetHandle()); }},
        {"disabled", [&] { knob->SetEnabled(false); }},
        {"removed", [&] { host.GetRoot().RemoveChild(*knob); }},
    };
    for (const auto& [gesture, begin] : gestures)
    {
        for (const auto& [interruption, interrupt] : interruptions)
        {
            SCOPED_TRACE(std::string(gesture) + ", " + interruption);
            // Undoes the previous interruption: the knob is enabled, put back into the host and
            // clicked to regain the focus.
            knob->SetEnabled(true);
            host.Add(*knob, knob->GetPosition());
            mouse.Click(center);
            begin();
            ASSERT_TRUE(param.IsCaptured());

            // Read after the gesture has begun, since a key press has already moved the value by
            // then.
            const double value = param.GetValue();
            interrupt();
            EXPECT_FALSE(param.IsCaptured());
            EXPECT_FALSE(knob->GetPushableState().GetPushed());
            // Had a drag survived, these 5 pixels would change the value by 5 / 60.
            MoveUp(5);
            EXPECT_EQ(param.GetValue(), value);
            // Both buttons are let go whichever gesture ran, so that the next round does not start
            // with one held.
            mouse.Release();
            mouse.Release(EMouseButton::Right);
        }
    }
}

TEST_F(Knob, ADragEndsIfItsReleaseWentElsewhere)
{
    mouse.Press();
    // A second CMouse has pressed nothing, so its move reports no button down. The knob takes that
    // as a lost release: it ends the gesture and ignores the 5 pixels.
    CMouse(window).MoveTo({center.x, center.y - 5});
    EXPECT_EQ(events.Take(), "begin end");
}

TEST_F(Knob, ADragLastsUntilTheReleaseWhateverThePointerMeetsOnTheWay)
{
    CCaptureParam otherParam{RealInfo(0, 1, 0.5)};
    const auto other = MakeGreyKnob(otherParam); // Takes the focus when the pointer enters it.
    host.Add(*other, {60, 80});
    // Unlike a move, a hover that names no button is no sign of a lost release. The last case
    // stays 10 pixels above the centre, the height that the drag had reached, so it adds no value
    // of its own.
    const std::pair<const char*, std::function<void()>> meetings[] = {
        {"it leaves the window", [&] { mouse.Leave(); }},
        {"it rests, told as Wine tells it", [&] { mouse.HoverNamingNoButton(); }},
        {"it comes back over another knob and rests there",
         [&] {
             mouse.Leave();
             mouse.MoveTo({80, center.y - 10});
             mouse.Hover();
         }},
    };
    for (const auto& [meeting, meet] : meetings)
    {
        SCOPED_TRACE(meeting);
        param.SetValue(0.2);
        mouse.MoveTo(center);
        events.Take();
        mouse.Press();
        MoveUp(10);
        meet();
        MoveUp(40);
        // Measured from the press, whatever came between: the 10 pixels before the meeting are
        // part of the 40.
        EXPECT_NEAR(param.GetValue(), 0.2 + 40.0 / 60, tolerance);
        EXPECT_TRUE(knob->HasFocus());
        mouse.Release();
        EXPECT_EQ(events.Take(), "begin value value end");
    }
}

TEST_F(Knob, TakesNoKeysOrWheelWhileDisabled)
{
    knob->SetEnabled(false);
    KeyDown(window, VK_UP);
    TypeText(window, "+d");
    mouse.Wheel(1);
    // Not even a begin is recorded, so the input is refused before a gesture starts.
    EXPECT_EQ(events.Take(), "");
}

TEST_F(Knob, MayBeDeletedByTheChangeThatItMakes)
{
    // The knob is deleted inside its own wheel handling, while the change is still being reported.
    // The parameter must come out released all the same.
    const auto subscription = param.GetValueChangedEventProvider().Subscribe([&] { knob.reset(); });
    mouse.Wheel(1);
    EXPECT_FALSE(knob);
    EXPECT_FALSE(param.IsCaptured());
}

/// A knob of 40 by 40 at 0.2 in a host's top-level window with a system menu. Input is posted as the system queues
/// it: the mouse's to the window under the pointer, where the real pointer rests too, and the keys and the wheel to
/// the window with the focus.
class KnobInAHostWindow : public testing::Test
{
protected:
    KnobInAHostWindow()
    {
        host.Add(*knob, {10, 80});
        const Core::C2DPoint screen = GUI::AddLightWidgetPosition(*knob, {20, 20});
        // The real pointer goes to the middle of the knob, the spot that PostMouse names, so that
        // a query of the cursor agrees with the messages.
        SetCursorPos(screen.x, screen.y);
        PostMouse(WM_MOUSEMOVE, 0);
        param.SetValue(0.2);
    }

    ~KnobInAHostWindow() override
    {
        // Parks the pointer in the bottom right corner of the screen, out of the way of windows
        // opened later.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    }

    void PostMouse(UINT message, WPARAM buttons)
    {
        PostMessageA(host.GetHandle(), message, buttons, MAKELPARAM(center.x, center.y));
        PumpMessages();
    }

    static void PostKey(UINT message, WPARAM key, LPARAM details)
    {
        // The focus is looked up for each message, so keys go to the edit box while it is open and
        // to the host's window once it has closed. Pumping each time lets one message move the
        // focus before the next is posted.
        PostMessageA(::GetFocus(), message, key, details);
        PumpMessages();
    }

    /// Down and up, with the character of the key between them where it has one.
    static void PostKeyStroke(UINT key, char character = 0)
    {
        PostKey(WM_KEYDOWN, key, 1);
        if (character != 0)
            PostKey(WM_CHAR, static_cast<unsigned char>(character), 1);
        // The low word is the repeat count; the flags in the high word mark the release of a key
        // that was down.
        PostKey(WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT));
    }

    static void PostAltDown() { PostKey(WM_SYSKEYDOWN, VK_MENU, MAKELPARAM(1, KF_ALTDOWN)); }
    static void PostAltUp() { PostKey(WM_SYSKEYUP, VK_MENU, MAKELPARAM(1, KF_UP | KF_REPEAT)); }

    /// Whether one notch of the wheel and the Up key each move the knob.
    bool HearsTheWheelAndTheKeys()
    {
        // Needs a value with room below the maximum, since a step that is clamped away would look
        // unheard.
        const double before = param.GetValue();
        PostKey(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
        const double afterWheel = param.GetValue();
        PostKeyStroke(VK_UP);
        return afterWheel > before && param.GetValue() > afterWheel;
    }

    static constexpr Core::C2DPoint center{30, 100};

    CCaptureParam param{RealInfo(0, 1, 0.5)};
    CLightHost host{{200, 150}, 0x000000, CTestWindow::EFrame::WithMenu};
    std::unique_ptr<CGUIImageParamKnob> knob = MakeGreyKnob(param);
};

TEST_F(KnobInAHostWindow, AnAltClickKeepsItsAltFromTheHostWindow)
{
    PostAltDown();
    {
        // Mouse messages carry flags for Ctrl and Shift but none for Alt, and posted keys do not
        // change the key state. Alt therefore has to be held separately for the click to count as
        // a reset.
        const CHeldKeys alt{EModifier::Alt};
        PostMouse(WM_LBUTTONDOWN, MK_LBUTTON);
        PostMouse(WM_LBUTTONUP, 0);
    }
    EXPECT_EQ(param.GetValue(), 0.5);
    PostAltUp();
    // Windows takes an Alt pressed and released with nothing between as a call for the menu. This
    // Alt was used by the click, so its release must not become a request.
    EXPECT_EQ(host.GetWindow().TakeMenuRequests(), 0);
    EXPECT_TRUE(HearsTheWheelAndTheKeys());

    // Alone, Alt still opens the host's menu, the first time as every time.
    for (int round = 0; round < 2; ++round)
    {
        PostAltDown();
        PostAltUp();
        EXPECT_EQ(host.GetWindow().TakeMenuRequests(), 1) << round;
    }
}

TEST_F(KnobInAHostWindow, HearsTheWheelAndTheKeysAsSoonAsTheFineEditBoxCloses)
{
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"enter", [] { PostKeyStroke(VK_RETURN, '\r'); }},
        {"escape", [] { PostKeyStroke(VK_ESCAPE, '\x1b'); }},
    };
    for (const auto& [name, close] : closings)
    {
        SCOPED_TRACE(name);
        // The order in which Windows reports a double-click: down, up, double-click, up.
        PostMouse(WM_LBUTTONDOWN, MK_LBUTTON);
        PostMouse(WM_LBUTTONUP, 0);
        PostMouse(WM_LBUTTONDBLCLK, MK_LBUTTON);
        PostMouse(WM_LBUTTONUP, 0);
        const HWND dialog = GetAncestor(::GetFocus(), GA_ROOT);
        // Had no dialog opened, the digits below would go to the knob, so the test stops here.
        ASSERT_NE(dialog, host.GetWindow().GetHandle());

        for (const char character : std::string_view("0.3"))
            PostKey(WM_CHAR, static_cast<unsigned char>(character), 1);
        close();
        ASSERT_FALSE(IsWindow(dialog));
        EXPECT_FALSE(param.IsCaptured());
        EXPECT_TRUE(HearsTheWheelAndTheKeys());
    }
}

TEST(KnobGraphics, ShowTheNearestFrameOfTheStripOfTheState)
{
    CCaptureParam param{RealInfo()};
    CGUIImageParamKnob knob(param);
    CParamKnobGraphics& graphics = knob.GetGraphics();
    EXPECT_EQ(knob.GetControl().GetPositionsCount(), 2);

    for (const EStateValue state : {EStateValue::Normal, EStateValue::Pushed})
    {
        const int index = PushableWidget::ToIndex(state);
        // The colour of a pixel names its state and frame: the state's index times 0x100 plus x /
        // 2. Frames are thus 2 pixels wide, and 0x102 is frame 2 of state 1.
        const CPicture strip({10, 3}, [&](int x, int) { return 0xFF000000 + index * 0x100 + x / 2; });
        graphics.SetImage(index, *strip.CreateImage());
    }
    graphics.SetVerticalStrip(false);
    graphics.SetFramesCount(5);
    graphics.FitToImages();
    EXPECT_EQ(knob.GetSize(), Core::C2DSize(2, 3));
    EXPECT_EQ(knob.GetControl().GetPositionsCount(), 5);

    knob.GetControl().SetPositionsCount(Controls::continuousPositions);
    // The frame is the position times 4, rounded: 0.62 gives 2.48 and frame 2, 0.625 gives 2.5 and
    // frame 3. The 6 pixels are one whole frame of 2 by 3.
    for (const auto& [position, color] : {std::pair{0.62, 0x102u}, {0.625, 0x103u}, {1.0, 0x104u}})
    {
        param.SetValue(position);
        EXPECT_EQ(Render(graphics).CountColor(color), 6) << position;
    }
    // The value is still 1.0, so 0x404 is the last frame in the strip of state 4.
    knob.GetPushableState().SetPushed(true);
    EXPECT_EQ(Render(graphics).CountColor(0x404), 6);
    knob.SetEnabled(false);
    // Disabled was given no image, so the background stays on all 6 pixels.
    EXPECT_EQ(Render(graphics, 0xABCDEF).CountColor(0xABCDEF), 6);

    // A count of 0 makes the whole strip one frame, hence 10 by 3.
    graphics.SetFramesCount(0);
    graphics.FitToImages();
    EXPECT_EQ(knob.GetSize(), Core::C2DSize(10, 3));
}

TEST(TextControl, IsDraggedLikeAKnobAndColouredByItsState)
{
    CCaptureParam param{RealInfo(0, 6000)};
    CLightHost host;
    CGUIParamTextControl text(param, true);
    const auto colorOf = [](EStateValue state) { return ToColor(0x10 + PushableWidget::ToIndex(state)); };
    for (const EStateValue state : {EStateValue::Disabled, EStateValue::Normal, EStateValue::Pushed})
        text.GetGraphics().SetStateColor(state, colorOf(state));
    text.SetOrientation(true);
    host.Add(text);
    const int narrowWidth = text.GetSize().width;
    EXPECT_EQ(text.GetTextDrawer().GetTextColor(), colorOf(EStateValue::Normal));

    host.GetMouse().MoveTo({2, 2});
    host.GetMouse().Press();
    // 30 of 60 pixels to the right give half of 6000; the 98 pixels downwards do not count.
    host.GetMouse().MoveTo({32, 100});
    EXPECT_EQ(param.GetValue(), 3000);
    // The widget grows with its text, so its size is read again here rather than kept from before.
    EXPECT_GT(text.GetSize().width, narrowWidth);
    EXPECT_EQ(text.GetTextDrawer().GetTextColor(), colorOf(EStateValue::Pushed));
    EXPECT_FALSE(host.Capture().FindOtherThan(0).IsEmpty());

    // Disabled in mid-drag: the button was not released, yet the disabled colour replaces the
    // pushed one.
    text.SetEnabled(false);
    EXPECT_EQ(text.GetTextDrawer().GetTextColor(), colorOf(EStateValue::Disabled));
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
