/*
 * Checks how one native window passes mouse, keyboard, focus and cursor on to the windowless
 * widgets inside it. The host's mouse and key helpers feed input in, and each probe logs the
 * events it receives as words, which Take returns and clears. So every expected string covers the
 * time since the previous Take on that probe. Later tests delete or detach widgets, and even the
 * adapter itself, while an event is being handled.
 */
#include "gui/light/LightWidgetGeometry.h"
#include "gui/resources/Cursors.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/LightHost.h"
#include "support/gui/Probes.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;
using EWidgetState = IWidgetBase::EWidgetState;

/// Two widgets, of which the right one lies over the last ten columns of the left one.
class LightInput : public testing::Test
{
protected:
    // In the coordinates of the left widget this is (10, 15). Both points lie outside the shared
    // columns 50 to 59, so each belongs to one widget alone.
    static constexpr C2DPoint onLeft{20, 25};
    static constexpr C2DPoint onRight{80, 25};

    LightInput()
    {
        // The order decides the stacking: the widget added last lies on top. Both are added by
        // reference and stay members of the fixture.
        host.GetRoot().AddChild(left);
        host.GetRoot().AddChild(right);
    }

    ILightWidget* FindAt(const C2DPoint& point) { return FindWidgetAt(host.GetRoot(), point); }
    IInputManager& GetInput() { return *host.GetRoot().GetInputManager(); }

    // The host comes first because the mouse is taken from it, and because the probes, destroyed
    // in reverse order, then go while their host still exists.
    CLightHost host;
    CMouse& mouse = host.GetMouse();
    CLightProbe left{{10, 10, 50, 30}};
    CLightProbe right{{50, 10, 50, 30}};
};

TEST_F(LightInput, TheTopmostWillingWidgetIsFound)
{
    const C2DPoint overlap(55, 20);
    // The near edges belong to a widget and the far ones do not: x = 50 + 50 = 100 is already past
    // the right widget, and y = 10 + 30 = 40 is below the left one.
    EXPECT_EQ(FindAt({10, 10}), &left);
    EXPECT_EQ(FindAt({100, 20}), &host.GetRoot());
    EXPECT_EQ(FindAt({20, 40}), &host.GetRoot());
    EXPECT_EQ(FindAt(overlap), &right);

    right.SetEnabled(false);
    EXPECT_EQ(FindAt(overlap), &left);
    left.SetVisible(false);
    EXPECT_EQ(FindAt(overlap), &host.GetRoot());

    // HitTest of the adapter takes screen coordinates. With one widget disabled and the other
    // hidden, the root alone answers here, so making it insensitive lets the point fall through
    // the window.
    const C2DPoint onScreen = host.GetAdapter().GetScreenPosition() + ToVector(overlap);
    EXPECT_TRUE(host.GetAdapter().HitTest(onScreen));
    host.GetRoot().SetMouseSensitive(false);
    EXPECT_FALSE(host.GetAdapter().HitTest(onScreen));
}

TEST_F(LightInput, ADragBelongsToTheWidgetThatWasPressed)
{
    mouse.MoveTo(onLeft);
    mouse.Press();
    EXPECT_EQ(left.log.lastPosition, C2DPoint(10, 15));
    EXPECT_EQ(left.log.Take(), "enter move down focus");

    // While the button is down, the pressed widget hears of moves anywhere, as a move followed by
    // a drag. Crossing its edge still gives leave and enter.
    mouse.MoveTo(onRight);
    mouse.MoveTo(onLeft);
    EXPECT_EQ(left.log.Take(), "leave move drag enter drag");

    mouse.MoveTo(onRight);
    // Letting go over another widget still ends in up and click for the pressed one. The other
    // hears nothing until the next mouse message after the release.
    mouse.Release();
    EXPECT_EQ(left.log.Take(), "leave move drag up click");
    EXPECT_EQ(right.log.Take(), "");

    mouse.MoveTo(onRight);
    mouse.Hover();
    mouse.Leave();
    EXPECT_EQ(right.log.Take(), "enter hover leave");

    // Out of the window, and back over the other widget, where the pointer rests.
    mouse.MoveTo(onLeft);
    mouse.Press();
    // Leaving the window and then moving on outside the widget gives a single leave. The hover
    // over the right widget is reported to neither while the capture lasts.
    mouse.Leave();
    mouse.MoveTo(onRight);
    mouse.Hover();
    mouse.Release();
    EXPECT_EQ(left.log.Take(), "enter move down focus leave move drag up click");
    EXPECT_EQ(right.log.Take(), "");
}

TEST_F(LightInput, TheCaptureLastsUntilEveryButtonIsUpEvenIfTheWidgetIsRaised)
{
    mouse.MoveTo(onLeft);
    mouse.Press();
    left.BringToFront();
    // A whole click of the second button happens while the first is held. Its release must not end
    // the capture, since one button is still down.
    mouse.Click(onRight, EMouseButton::Right);
    EXPECT_EQ(GetInput().GetCapturedWidget(), &left);
    mouse.Release();
    EXPECT_EQ(GetInput().GetCapturedWidget(), nullptr);
    EXPECT_EQ(right.log.Take(), "");

    // The second press arrives as double in place of down, and its release brings no second click.
    mouse.DoubleClick(onRight);
    EXPECT_EQ(right.log.Take(), "enter down focus up click double up");
}

TEST_F(LightInput, APressLostToAnotherWindowEndsOnceAndLeavesTheMouseFree)
{
    mouse.MoveTo(onLeft);
    mouse.Press();
    left.log.Take();

    mouse.LoseToAnotherWindow();
    // The message is sent once more by hand. The press must end with one up, and without a click,
    // because the button was not released over the widget.
    SendMessageA(host.GetHandle(), WM_CAPTURECHANGED, 0, 0);
    EXPECT_EQ(left.log.Take(), "up");
    EXPECT_EQ(GetInput().GetCapturedWidget(), nullptr);

    mouse.MoveTo(onLeft + C2DVector{1, 1});
    EXPECT_EQ(left.log.Take(), "move");
    mouse.Click(onRight);
    EXPECT_EQ(left.log.Take(), "leave blur");
    EXPECT_EQ(right.log.Take(), "enter down focus up click");
}

TEST_F(LightInput, KeysAndTheWheelGoToTheFocusedWidget)
{
    mouse.MoveTo(onRight);
    // Nothing has the focus yet, so this turn of the wheel reaches no probe, not even the one
    // under the pointer. The next one goes to the left widget, though the pointer is over the
    // right.
    mouse.Wheel(1);
    left.SetFocus(true);
    EXPECT_TRUE(host.GetAdapter().HasFocus());
    mouse.Wheel(1);
    PressKey(host.GetHandle(), VK_UP);
    EXPECT_EQ(left.log.Take(), "focus wheel1 keydown keyup");
    EXPECT_EQ(right.log.Take(), "enter move");

    // Asking again for a focus already held reports focus once more, whereas giving up one that is
    // not held does nothing. The call with a window handle is the system's own and takes the focus
    // out of the host.
    left.SetFocus(true);
    right.SetFocus(false);
    right.SetFocus(true);
    SetFocus(host.GetWindow().GetHandle());
    EXPECT_EQ(left.log.Take(), "focus blur");
    EXPECT_EQ(right.log.Take(), "focus blur");
    EXPECT_FALSE(right.HasFocus());
}

TEST_F(LightInput, TheStateRanksDisabledOverMouseOverFocus)
{
    const CEventCounter crossings(left.GetMouseOverEvents());
    left.SetAutoFocus(true);
    mouse.MoveTo(onLeft);
    EXPECT_TRUE(left.HasFocus());
    EXPECT_EQ(left.GetState().GetValue(), EWidgetState::MouseOver);
    left.SetEnabled(false);
    EXPECT_EQ(left.GetState().GetValue(), EWidgetState::Disabled);
    left.SetEnabled(true);
    mouse.MoveTo(onRight);
    EXPECT_EQ(left.GetState().GetValue(), EWidgetState::Focused);
    left.SetFocus(false);
    EXPECT_EQ(left.GetState().GetValue(), EWidgetState::Normal);
    // One crossing on the way in and one on the way out.
    EXPECT_EQ(crossings.GetCount(), 2);
}

TEST_F(LightInput, TheCursorIsThatOfTheCapturedElseTheHoveredElseTheRootWidget)
{
    const auto hand = CreateSystemCursor(ECursorKind::Hand);
    const auto cross = CreateSystemCursor(ECursorKind::Cross);
    left.SetCursor(hand.get());
    right.SetCursor(nullptr);
    // The cursor set on the adapter serves as that of the root, which the right widget falls back
    // on because its own is null.
    host.GetAdapter().SetCursor(cross.get());
    const auto getShown = [&] {
        // The system asks for a cursor with this message. Sending it by hand makes the adapter
        // choose at once, and GetCursor then tells what it chose.
        SendMessageA(host.GetHandle(), WM_SETCURSOR, 0, HTCLIENT);
        return GetCursor();
    };

    mouse.MoveTo(onLeft);
    EXPECT_EQ(getShown(), hand->GetHandle());
    mouse.Press();
    mouse.MoveTo(onRight);
    EXPECT_EQ(getShown(), hand->GetHandle());
    mouse.Release();
    mouse.MoveTo(onRight);
    EXPECT_EQ(getShown(), cross->GetHandle());
}

TEST_F(LightInput, AWidgetThatLeavesLosesTheFocusTheHoverAndTheCapture)
{
    CLightProbe child({0, 0, 30, 30});
    // The ways are to remove an ancestor, to detach the widget itself, to empty the adapter and to
    // destroy its window. The last has to stay last, since the rounds before it need the window.
    const std::function<void()> waysToLeave[] = {
        [&] { host.GetRoot().RemoveChild(left); },
        [&] { child.SetParent(nullptr, false); },
        [&] { host.GetAdapter().Clear(); },
        [&] { host.GetAdapter().Destroy(); },
    };
    for (const auto& leave : waysToLeave)
    {
        host.GetRoot().AddChild(left);
        // The child covers (10, 10) to (39, 39) of the host, so it takes the press instead of its
        // parent.
        left.AddChild(child);
        mouse.MoveTo(onLeft);
        mouse.Press();
        child.log.Take();

        leave();
        EXPECT_EQ(GetInput().GetCapturedWidget(), nullptr);
        EXPECT_EQ(GetInput().GetFocusedWidget(), nullptr);
        EXPECT_EQ(child.GetState().GetValue(), EWidgetState::Normal);
        // The rest of the gesture goes on after the widget has left. Its log must end with the
        // blur and leave of the departure itself.
        mouse.MoveTo(onRight);
        mouse.Release();
        EXPECT_EQ(child.log.Take(), "blur leave");
    }
}

TEST_F(LightInput, AWidgetMayBeDeletedInTheMiddleOfAnyEvent)
{
    for (const char* const event :
         {"enter", "move", "down", "focus", "leave", "drag", "up", "click", "keydown", "blur"})
    {
        auto group = std::make_unique<CLightProbe>(C2DRectangle(10, 10, 30, 30));
        auto child = std::make_unique<CLightProbe>(C2DRectangle(0, 0, 30, 30));
        // Resetting the group deletes the child together with the log whose handler is just
        // running. Whatever dispatches the event must not touch the widget after the handler
        // returns.
        child->log.On(event, [&] { group.reset(); });
        group->AddChild(std::move(child));
        host.GetRoot().AddChild(*group);

        mouse.MoveTo(onLeft);
        mouse.Drag(onLeft, onRight);
        PressKey(host.GetHandle(), VK_UP);
        right.log.Take();
        // This click also takes the focus away from the child, which is where blur comes from. The
        // right widget has to work as usual afterwards; whether an enter precedes its events
        // differs, hence the comparison of the end alone.
        mouse.Click(onRight);
        EXPECT_FALSE(group) << event;
        EXPECT_THAT(right.log.Take(), testing::EndsWith("down focus up click")) << event;
    }
}

TEST(LightWidgetAdapter, MayBeDeletedByOneOfItsWidgets)
{
    const CTestWindow window;
    for (const char* const event : {"enter", "down", "focus", "leave", "drag", "up", "click"})
    {
        auto root = std::make_unique<CLightProbe>(C2DRectangle(0, 0, 30, 30));
        // The reference is taken before the root moves into the adapter, after which the pointer
        // here is null. The probe itself stays where it is on the heap.
        CInputLog& log = root->log;
        auto host = std::make_unique<CLightWidgetAdapter>(std::move(root));
        host->CreateInWidget(window.GetWidget());
        log.On(event, [&] { host.reset(); });

        // The drag ends outside the root of 30 by 30, which brings leave and drag. The mouse goes
        // on sending to the handle after the adapter is gone.
        CMouse(host->GetHandle()).Drag({5, 5}, {50, 50});
        EXPECT_FALSE(host) << event;
    }
}

TEST(LightWidgetAdapter, SharesItsSizeAndItsEnabledStateWithItsRoot)
{
    CLightHost host({100, 80});
    ILightWidget& root = host.GetRoot();
    root.SetSize({60, 50});
    EXPECT_EQ(host.GetAdapter().GetSize(), C2DSize(60, 50));
    // The window is resized behind the adapter's back, so the new size has to travel from the
    // system to the root, opposite to the step before.
    MoveWindow(host.GetHandle(), 0, 0, 70, 40, TRUE);
    EXPECT_EQ(root.GetSize(), C2DSize(70, 40));

    root.SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(host.GetHandle()));
    host.GetAdapter().SetEnabled(true);
    PumpMessages();
    EXPECT_TRUE(root.IsEnabled());
}

} // namespace

} // namespace Nuvrel::GUI
