/*
 * Exercises native widgets against the real window system: creation, state, order of children,
 * mouse, focus, keys, messages and destruction. Input and system calls go to the window handle,
 * and the results are read from the widget, from its event counters or from a probe's log of words
 * such as "enter move up", which Take returns and empties. Further tests cover the adapters that
 * stand for windows the library did not create, the default button and the ownership of cursors.
 * Several check that a widget, a window or a handle may go away in the middle of its own use.
 */
#include "gui/events/Win32Events.h"
#include "gui/handles/HandleProperties.h"
#include "gui/handles/NativeHandles.h"
#include "gui/native/IsolationWidget.h"
#include "gui/native/WidgetAdapter.h"
#include "gui/objects/DefaultButtonManager.h"
#include "support/foundation/EventCounter.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/gui/LightHost.h"
#include "support/gui/Probes.h"

#include <gmock/gmock.h>

#include <future>
#include <new>
#include <string>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;
using testing::ElementsAre;

/// Keeps the messages of an object that have a given number.
class CMessageLog
{
public:
    // The callback captures this, so a log must stay where it was constructed. It keeps wParam
    // alone, in the order of arrival.
    CMessageLog(const IObject& object, UINT number)
        : subscription(object.GetEvents().Subscribe([this, number](const IEvent& event) {
              if (event.GetNativeEvent().GetMessage() == number)
              {
                  firstParameters.push_back(event.GetNativeEvent().GetWParam());
              }
          }))
    {
    }

    // Declared before the subscription, so the list exists before the first callback can come and
    // outlives the last.
    std::vector<WPARAM> firstParameters;

private:
    Core::CCallbackHelper subscription;
};

/// A system push button with nothing added.
class CPlainButton final : public CWidget, public virtual IButton
{
public:
    // Records the request instead of changing the button's look, which lets a test see what the
    // manager decided.
    void SetDefault(bool value) override { isDefault = value; }
    void Click() override {}

    bool isDefault = false;

private:
    // BS_PUSHBUTTON is zero, so WS_CHILD alone yields a push button.
    bool CreateNativeWindow(IWidget& parent) override { return CreateWindowOfClass(0, "Button", "", WS_CHILD, parent); }
};

// Lists the children in the order the parent enumerates them, which is topmost first.
std::vector<IWidget*> ListChildren(const IWidget& parent)
{
    std::vector<IWidget*> listed;
    const auto children = parent.GetChildren();
    for (children->First(); !children->IsEnd(); children->Next())
    {
        listed.push_back(children->GetCurrent());
    }
    return listed;
}

class NativeWidget : public testing::Test
{
protected:
    CTestWindow window;
    // Taken from the window, so it must be declared after it.
    IWidget& parent = window.GetWidget();
};

TEST_F(NativeWidget, CarriesItsStateIntoEachWindowThatItCreates)
{
    CIsolationWidget widget;
    EXPECT_EQ(widget.GetSize(), C2DSize());
    // No window exists yet, so the widget has to keep all of this itself and apply it on creation.
    // The position becomes (5, 6) + (1, 1) = (6, 7).
    widget.SetSize({40, 30});
    widget.SetPosition({5, 6});
    widget.MoveBy({1, 1});
    widget.SetEnabled(false);
    widget.SetVisible(false);
    ASSERT_TRUE(widget.CreateInWidget(parent));
    EXPECT_EQ(GetWidgetHandlePositionInParent(widget.GetHandle()), C2DPoint(6, 7));
    EXPECT_FALSE(IsWindowEnabled(widget.GetHandle()));
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_EQ(widget.GetParent(), &parent);

    const HWND first = widget.GetHandle();
    const CEventCounter destructions(widget.GetDestroyEvents());
    // Moves the window behind the widget's back. The next creation must start from where the old
    // window really was, not from the values set earlier.
    MoveWindow(first, 20, 21, 22, 23, FALSE);
    ASSERT_TRUE(widget.CreateInWidget(parent));
    // Creating again replaces the window: the old one is destroyed, and that is announced once.
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(destructions.GetCount(), 1);
    EXPECT_EQ(C2DRectangle(widget.GetPosition(), widget.GetSize()), C2DRectangle(20, 21, 22, 23));
}

TEST_F(NativeWidget, AnIsolationWindowIsAPlainChildOfAForeignWindowAndGoesWithItsObject)
{
    const auto className = [](HWND window) {
        char name[256] = {};
        GetClassNameA(window, name, sizeof name);
        return std::string(name);
    };
    const CNativeProbe custom(parent, {0, 0, 10, 10});
    // The contrast for what follows: both widgets use one window class, but the isolation window
    // goes without this style.
    EXPECT_TRUE(HasWindowStyleBits(custom.GetHandle(), WS_CLIPCHILDREN));

    auto isolation = std::make_unique<CIsolationWidget>();
    // Takes a bare window handle as the parent, so no widget is needed on that side.
    ASSERT_TRUE(isolation->CreateChild(window.GetHandle()));
    const HWND handle = isolation->GetHandle();
    EXPECT_TRUE(HasWindowStyleBits(handle, WS_CHILD));
    EXPECT_FALSE(HasWindowStyleBits(handle, WS_CLIPCHILDREN));
    EXPECT_EQ(className(handle), className(custom.GetHandle()));
    EXPECT_EQ(GetParent(handle), window.GetHandle());

    isolation.reset();
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(NativeWidget, IsLeftWithoutAWindowWhenItsTargetRefusesTheCreation)
{
    struct CRefusing final : CIsolationWidget, CWidgetEventsTarget
    {
        // The qualified call yields the widget's own target. Unqualified, it would reach the
        // override below, which returns this very object.
        CRefusing() : CWidgetEventsTarget(CWidget::GetEventsTarget()) {}
        IWidgetEventsTarget& GetEventsTarget() override { return *this; }
        // Returning false vetoes the creation, so CreateInWidget fails and no window remains.
        bool OnCreate(const IWindowCreateEvent&) override { return false; }
    } widget;

    EXPECT_FALSE(widget.CreateInWidget(parent));
    EXPECT_FALSE(widget.IsCreated());
}

/// Notes that the frame that holds it was left as C++ leaves a frame, its destructors run.
struct CFrameLeft
{
    ~CFrameLeft() { left = true; }
    // A reference, because the result is read after the frame and this object are gone.
    bool& left;
};

// The system calls a window procedure from frames of its own, which stop an exception and leave the library's frames
// behind without their destructors: a handler that runs out of memory must be unwound inside the library.
TEST_F(NativeWidget, AHandlerThatRunsOutOfMemoryIsUnwoundBeforeTheSystemsFrames)
{
    struct CFailing final : CIsolationWidget, CWidgetEventsTarget
    {
        CFailing() : CWidgetEventsTarget(CWidget::GetEventsTarget()) {}
        IWidgetEventsTarget& GetEventsTarget() override { return *this; }
        bool OnCreate(const IWindowCreateEvent&) override
        {
            // Constructed before the throw, so its destructor runs only if the stack is unwound
            // through this frame.
            const CFrameLeft frame{createLeft};
            throw std::bad_alloc();
        }
        bool createLeft = false;
    } refused;
    EXPECT_FALSE(refused.CreateInWidget(parent)) << "a creation that ran out of memory fails";
    EXPECT_FALSE(refused.IsCreated());
    EXPECT_TRUE(refused.createLeft);

    CIsolationWidget widget;
    ASSERT_TRUE(widget.CreateInWidget(parent));
    // From the range that is left to applications, so the system attaches no meaning of its own to
    // it.
    constexpr UINT failing = WM_APP + 7;
    bool messageLeft = false;
    const Core::CCallbackHelper subscription(widget.GetEvents().Subscribe([&](const IEvent& event) {
        if (event.GetNativeEvent().GetMessage() == failing)
        {
            const CFrameLeft frame{messageLeft};
            throw std::bad_alloc();
        }
    }));
    EXPECT_EQ(SendMessageA(widget.GetHandle(), failing, 0, 0), 0) << "the system's default answer";
    EXPECT_TRUE(messageLeft);
    // Unlike a failed creation, a failed message costs the window nothing.
    EXPECT_TRUE(IsWindow(widget.GetHandle()));
}

TEST_F(NativeWidget, AnnouncesEachChangeOnceAndHidesWhenTheQueueIsServed)
{
    CNativeProbe widget(parent, {0, 0, 10, 10});
    const CEventCounter visibility(widget.GetVisibilityEvents());
    const CEventCounter enabling(widget.GetEnableChangedEventProvider());
    const CEventCounter opacity(widget.GetOpacityEvents());

    // While get() waits, this thread serves no messages. A SetVisible that waited for the window's
    // thread would block here for good, so it has to leave the hiding to the queue.
    std::async(std::launch::async, [&] { widget.SetVisible(false); }).get();
    widget.SetVisible(false);
    widget.SetEnabled(false);
    widget.SetEnabled(true);
    // Opacity is held within 0 and 1. The 1.5 becomes 1, which the widget has already, and is not
    // announced; the -1 becomes 0 and makes the single event counted below.
    widget.SetOpacity(1.5f);
    widget.SetOpacity(-1.0f);
    EXPECT_TRUE(widget.IsVisible());

    PumpMessages();
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_EQ(visibility.GetCount(), 1);
    EXPECT_EQ(enabling.GetCount(), 2);
    EXPECT_EQ(opacity.GetCount(), 1);
    EXPECT_EQ(widget.GetOpacity(), 0.0f);

    // Disabled through the system and not through the widget, which must notice and announce it
    // all the same: the third event after the two calls above.
    EnableWindow(widget.GetHandle(), FALSE);
    EXPECT_FALSE(widget.IsEnabled());
    EXPECT_EQ(enabling.GetCount(), 3);
}

TEST_F(NativeWidget, NewChildrenGoOnTopAndCanBeReordered)
{
    CNativeProbe first(parent, {});
    CPlainButton second;
    second.CreateInWidget(parent);
    CNativeProbe third(parent, {});
    EXPECT_THAT(ListChildren(parent), ElementsAre(&third, &second, &first));

    first.PlaceAbove(second);
    // Repeating a request that is already met must leave the order alone.
    first.PlaceAbove(second);
    EXPECT_THAT(ListChildren(parent), ElementsAre(&third, &first, &second));
    // From third, first, second, the lowest child moves to the top and the other two keep their
    // order.
    second.PlaceAbove(third);
    EXPECT_THAT(ListChildren(parent), ElementsAre(&second, &third, &first));
}

TEST_F(NativeWidget, HoldsTheMouseUntilEveryButtonIsUp)
{
    CNativeProbe widget(parent, {0, 0, 50, 50});
    CMouse mouse(widget.GetHandle());
    mouse.MoveTo({5, 5});
    // A release without a press is logged as "up" but makes no click.
    mouse.Release();
    EXPECT_EQ(widget.log.Take(), "enter move up");

    mouse.Press();
    mouse.Press(EMouseButton::Right);
    mouse.MoveTo({-10, 70});
    // The right button is still down, so the capture must outlast this release.
    mouse.Release();
    EXPECT_EQ(GetCapture(), widget.GetHandle());
    mouse.Release(EMouseButton::Right);
    EXPECT_EQ(GetCapture(), nullptr);
    // Coordinates travel as 16-bit halves of lParam and are signed. Read as unsigned, the -10
    // would arrive as 65526.
    EXPECT_EQ(widget.log.lastPosition, C2DPoint(-10, 70));

    mouse.Wheel(-2);
    mouse.Leave();
    EXPECT_EQ(widget.log.Take(), "down focus rdown move drag up click rup rclick wheel-2 leave");
    EXPECT_FALSE(widget.IsMouseOver());
}

TEST_F(NativeWidget, ForgetsThePressWhenAnotherWindowTakesTheMouse)
{
    CNativeProbe widget(parent, {0, 0, 50, 50});
    CMouse mouse(widget.GetHandle());
    mouse.MoveTo({5, 5});
    mouse.Press();
    mouse.Press(EMouseButton::Right);
    widget.log.Take();

    mouse.LoseToAnotherWindow();
    // Nothing is held any more, so a second notice of the loss must add nothing to the log.
    SendMessageA(widget.GetHandle(), WM_CAPTURECHANGED, 0, 0);
    mouse.MoveTo({6, 6});
    // Both presses end with an "up" but without a click, and the later move is no drag.
    EXPECT_EQ(widget.log.Take(), "up rup move");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NativeWidget, GetsDoubleClicksOnlyIfItAskedForThem)
{
    CNativeProbe plain(parent, {0, 0, 10, 10});
    // The last argument asks for double clicks. Without it the second press counts as another
    // "down" and "click"; with it "double" takes the place of that press and no second click
    // follows.
    CNativeProbe asking(parent, {0, 0, 10, 10}, 0, true);
    CMouse(plain.GetHandle()).DoubleClick({1, 1});
    EXPECT_EQ(plain.log.Take(), "enter move down focus up click down up click");
    CMouse(asking.GetHandle()).DoubleClick({1, 1});
    EXPECT_EQ(asking.log.Take(), "enter move down focus up click double up");
}

TEST_F(NativeWidget, LetsTheMouseThroughWhereItIsClearOrInsensitive)
{
    CNativeProbe widget(parent, {20, 20, 10, 10}, std::nullopt);
    // The widget is tested with screen coordinates, its drawer with the widget's own.
    const C2DPoint inside = widget.GetScreenPosition() + C2DVector(5, 5);
    EXPECT_TRUE(widget.HitTest(inside));
    EXPECT_TRUE(widget.GetDrawer().HitTest({5, 5}));

    widget.graphics.hittable = false;
    EXPECT_FALSE(widget.HitTest(inside));
    EXPECT_FALSE(widget.GetDrawer().HitTest({5, 5}));
    // While it holds the capture, the widget counts as hit even where it is clear. Insensitivity,
    // set next, outweighs the capture.
    SetCapture(widget.GetHandle());
    EXPECT_TRUE(widget.HitTest(inside));
    widget.SetMouseSensitive(false);
    EXPECT_FALSE(widget.HitTest(inside));
}

TEST_F(NativeWidget, TakesTheFocusFromAPassingMouseOnlyInTheActiveWindow)
{
    CNativeProbe widget(parent, {0, 0, 10, 10});
    widget.SetAutoFocus(true);
    // Created last, which makes it the active window, so the mouse passes over a widget in an
    // inactive one.
    const CTestWindow other;
    CMouse(widget.GetHandle()).MoveTo({1, 1});
    EXPECT_FALSE(widget.HasFocus());

    SetActiveWindow(window.GetHandle());
    CMouse(widget.GetHandle()).MoveTo({2, 2});
    EXPECT_TRUE(widget.HasFocus());
}

TEST_F(NativeWidget, PostsTheKeysThatItDoesNotWantToItsParent)
{
    CNativeProbe widget(parent, {0, 0, 10, 10});
    const CMessageLog parentKeys(parent, WM_KEYDOWN);
    PressKey(widget.GetHandle(), VK_UP);
    KeyDown(widget.GetHandle(), VK_TAB);
    // The two entries belong to the Up key. Tab leaves none here and turns up at the parent
    // instead.
    EXPECT_EQ(widget.log.Take(), "keydown keyup");
    EXPECT_THAT(parentKeys.firstParameters, ElementsAre(VK_TAB));
}

TEST_F(NativeWidget, ASystemControlKeepsItsMouseAndHearsOfItsOwnNotifications)
{
    CPlainButton button;
    button.SetSize({40, 20});
    int ticks = 0;
    // Started before the button has a window, so the ticks awaited below also show that a timer
    // carries over to the window created later.
    const System::CScopedTimer timer(button.GetTimerProvider(), 1, [&] { ++ticks; });
    ASSERT_TRUE(button.CreateInWidget(parent));

    // The system sends WM_COMMAND to the control's parent; the reflected number is the one under
    // which the button gets it back.
    const CMessageLog commands(button, Reflected(WM_COMMAND));
    CMouse(button.GetHandle()).Click({5, 5});
    EXPECT_THAT(commands.firstParameters, ElementsAre(MAKEWPARAM(0, BN_CLICKED)));
    EXPECT_TRUE(PumpUntil([&] { return ticks > 0; }));
}

TEST_F(NativeWidget, AsksOnlyTheWidgetOfAnotherWindowForItsColours)
{
    CNativeProbe outer(parent, {0, 0, 50, 50});
    CNativeProbe inner(outer, {0, 0, 10, 10});
    const HWND foreign =
        CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 5, 5, outer.GetHandle(), nullptr, nullptr, nullptr);
    ASSERT_NE(foreign, nullptr);
    const CMessageLog reflectedToInner(inner, Reflected(WM_CTLCOLORSTATIC));
    const CMessageLog reflectedToOuter(outer, Reflected(WM_CTLCOLOREDIT));

    // In a real request wParam holds a device context. Here it is a mere tag that tells the
    // requests apart.
    const auto ask = [&](UINT message, HWND control, WPARAM tag) {
        SendMessageA(outer.GetHandle(), message, tag, reinterpret_cast<LPARAM>(control));
    };
    ask(WM_CTLCOLORSTATIC, inner.GetHandle(), 1);
    ask(WM_CTLCOLORSTATIC, foreign, 2);
    ask(WM_CTLCOLOREDIT, outer.GetHandle(), 3);
    // Tag 1 names a child that is a widget, so that child is asked. Tag 2 names a window without a
    // widget and must not stray to the inner one. Tag 3 names the outer window itself, which must
    // not be asked about itself.
    EXPECT_THAT(reflectedToInner.firstParameters, ElementsAre(1));
    EXPECT_TRUE(reflectedToOuter.firstParameters.empty());

    CWin32NativeEvent elsewhere(foreign, WM_GETDLGCODE, 0, 0);
    // A value set beforehand shows that the call writes its result even when that is 0. A static
    // control that was asked itself would answer DLGC_STATIC, which is not 0.
    elsewhere.SetResult(5);
    outer.CallDefaultProc(elsewhere);
    EXPECT_EQ(elsewhere.GetResult(), 0);
    DestroyWindow(foreign);
}

TEST_F(NativeWidget, MayBeDeletedByItsOwnHandlers)
{
    for (const char* const event : {"enter", "move", "down", "focus", "up", "click", "keydown", "leave"})
    {
        auto widget = std::make_unique<CNativeProbe>(parent, C2DRectangle(0, 0, 10, 10));
        const HWND handle = widget->GetHandle();
        // The handler lives in the log of the widget that it deletes, so the code that calls it
        // must touch neither afterwards.
        widget->log.On(event, [&] { widget.reset(); });

        // Works on the bare handle, so the rest of the input can still be sent after the widget
        // and its window are gone.
        CMouse mouse(handle);
        mouse.Drag({1, 1}, {2, 2});
        PressKey(handle, VK_UP);
        mouse.Leave();
        // Also fails if the event did not come at all, since the widget would then still exist.
        EXPECT_FALSE(widget) << event;
        EXPECT_FALSE(IsWindow(handle)) << event;
    }
}

TEST_F(NativeWidget, LeavesNoWindowsOrGdiObjectsBehind)
{
    // Brings together users of GDI objects: a window-less widget with a cache, and a translucent
    // native one with a buffer.
    const auto useWidgets = [] {
        CLightHost host;
        CLightProbe cached({0, 0, 20, 20});
        cached.SetCacheEnabled(true);
        host.GetRoot().AddChild(cached);
        CNativeProbe translucent(host.GetAdapter(), {10, 10, 30, 30});
        translucent.SetOpacity(0.5f);
        translucent.SetOffscreenType(EOffscreenType::DeviceBitmap);
        PumpMessages();
    };
    // The first run is not counted, since it may set up things that are kept for later use. From
    // then on, each run must give back all that it takes.
    useWidgets();

    const int windowsBefore = CountThreadWindows();
    const CGdiObjectCounter gdiObjects;
    useWidgets();
    useWidgets();
    EXPECT_EQ(gdiObjects.GetCount(), 0);
    EXPECT_EQ(CountThreadWindows(), windowsBefore);
}

TEST(WidgetAdapter, IsMadeOnceAndOutlastsTheMessageThatDestroysItsWindow)
{
    const CTestWindow window;
    EXPECT_EQ(GetOrCreateWidgetByHandle(nullptr), nullptr);
    IWidget& adapter = window.GetWidget();
    EXPECT_EQ(&window.GetWidget(), &adapter);

    const CEventCounter deletions(adapter.GetDeletionEvents());
    const auto closer = adapter.GetEvents().Subscribe([&](const IEvent& event) {
        if (event.GetNativeEvent().GetMessage() == WM_USER)
        {
            DestroyWindow(window.GetHandle());
            // The adapter is still delivering this very message. Deleting it here would pull it
            // away from under its caller, so the deletion has to wait until the message is done.
            EXPECT_EQ(deletions.GetCount(), 0);
        }
    });
    SendMessageA(window.GetHandle(), WM_USER, 0, 0);
    EXPECT_EQ(deletions.GetCount(), 1);
    // The handle no longer names a window, so no new adapter is made for it.
    EXPECT_EQ(GetOrCreateWidgetByHandle(window.GetHandle()), nullptr);
}

TEST(WidgetAdapter, ReleasingAllLeavesTheWindowsOfTheHostAsTheyWere)
{
    const CTestWindow window;
    const int windowsBefore = CountThreadWindows();
    // Read before the first GetWidget below, as the state to which the window must return.
    const LONG_PTR procedure = GetWindowLongPtrA(window.GetHandle(), GWLP_WNDPROC);
    bool ran = false;
    // Called on the window's own thread, so the function has run when Invoke returns. Any window
    // that the invoker needs must be gone from the count after the release.
    EXPECT_TRUE(window.GetWidget().GetThreadInvoker().Invoke([&] { ran = true; }));
    EXPECT_TRUE(ran);

    ReleaseAllWidgetAdapters();
    EXPECT_EQ(GetWindowLongPtrA(window.GetHandle(), GWLP_WNDPROC), procedure);
    EXPECT_FALSE(HasWidgetObject(window.GetHandle()));
    EXPECT_EQ(CountThreadWindows(), windowsBefore);
}

TEST_F(NativeWidget, TheDefaultButtonFollowsTheFocusAndIsForgottenWhenItGoes)
{
    CDefaultButtonManager manager;
    CPlainButton first;
    auto second = std::make_unique<CPlainButton>();
    first.CreateInWidget(parent);
    manager.SetDefaultButton(&first);
    manager.SetDefaultButton(second.get());
    EXPECT_FALSE(first.isDefault);

    // The focus outweighs an explicit choice: the second button was the default until now.
    first.SetFocus(true);
    EXPECT_EQ(manager.GetDefaultButton(), &first);
    EXPECT_TRUE(first.isDefault);
    EXPECT_FALSE(second->isDefault);

    manager.RemoveButton(first);
    first.SetFocus(false);
    // Once removed, the first button does not come back as it loses the focus, and the second does
    // not step in for it.
    EXPECT_EQ(manager.GetDefaultButton(), nullptr);

    manager.SetDefaultButton(second.get());
    // The manager must drop its pointer when the button is destroyed, or it would return one to a
    // deleted object.
    second.reset();
    EXPECT_EQ(manager.GetDefaultButton(), nullptr);
}

bool CursorExists(HCURSOR cursor)
{
    ICONINFO info{};
    const bool exists = GetIconInfo(cursor, &info);
    // GetIconInfo creates two bitmaps that its caller has to delete. If it fails, info is still
    // zeroed and the holders have nothing to free.
    const Graphics::TGdiObject<HBITMAP> mask(info.hbmMask);
    const Graphics::TGdiObject<HBITMAP> colors(info.hbmColor);
    return exists;
}

TEST(Cursor, TheLastShareDestroysAHandleUnlessItIsBorrowedOrDetached)
{
    // LoadCursor returns a handle that the system shares and that must not be destroyed; the copy
    // belongs to the test.
    const HCURSOR handle = CopyIcon(LoadCursor(nullptr, IDC_CROSS));
    CCursor(handle, Graphics::EHandleOwnership::Borrowed).Clone().reset();
    // The borrowed cursor and its clone are gone by now, and the handle still exists. Detach gives
    // it back, so this adapter does not destroy it either.
    EXPECT_EQ(CCursorAdapter(handle).Detach(), handle);
    // The temporary cursor ends with this statement and leaves the clone as the last owner.
    auto share = CCursor(handle).Clone();
    EXPECT_TRUE(CursorExists(handle));

    share.reset();
    EXPECT_FALSE(CursorExists(handle));
}

} // namespace

} // namespace Nuvrel::GUI
