/*
 * Drives top-level windows on the live window system and compares what the class reports with what
 * the native calls report. Changes arrive from both sides: through the window object, and through
 * raw messages and API calls that it has to notice. State set before creation, remembered after
 * destruction or still waiting in the message queue is checked at the point where the two views
 * could part. A logging dialog records its event callbacks in one list, which listeners can share
 * to reveal the order. Several tests depend on the thread's queue, so when they pump it or enter a
 * modal loop is part of what they check.
 */
#include "gui/toplevel/Window.h"

#include "foundation/commands/FunctionCommand.h"
#include "graphics/drawers/ColorDrawer.h"
#include "gui/handles/HandleProperties.h"
#include "gui/handles/NativeHandles.h"
#include "gui/light/LightWidget.h"
#include "gui/light/LightWidgetAdapter.h"
#include "gui/native/CustomWidget.h"
#include "gui/toplevel/FrameWindow.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/MessagePump.h"
#include "support/gui/ModalAnswer.h"

#include <gmock/gmock.h>

#include <thread>

namespace Nuvrel::GUI
{
namespace
{

using Testing::CEventCounter;
using testing::ElementsAre;
using Testing::PumpMessages;

/// A dialog that is its own events target.
class CLoggingDialog final : public CWindow, public CWidgetEventsTarget
{
public:
    // CWindow is the first base and so already constructed here. The qualified call gets its own
    // target; an unqualified one would reach the override below and hand the base this very
    // object.
    CLoggingDialog() : CWidgetEventsTarget(CWindow::GetEventsTarget()) {}

    using CWindow::CreateToolWindow;
    using CWindow::CreateWithClass;

    bool Create(HWND owner) override { return CreateDialogWindow(owner); }
    IWidgetEventsTarget& GetEventsTarget() override { return *this; }

    // Answering false refuses the window, so a test sets the flag before it calls a creation
    // method.
    bool OnCreate(const IWindowCreateEvent&) override { return acceptsCreation; }
    void OnDestroy(const IEvent&) override { log.push_back("destroy"); }
    void OnSize(const ISizeEvent&) override { log.push_back("size"); }
    void OnMove(const IPositionEvent&) override { log.push_back("move"); }
    void OnEnable(const IEnableEvent& event) override { log.push_back(event.IsEnabled() ? "enable" : "disable"); }

    bool acceptsCreation = true;
    // Public so that listeners can append to it too, which puts callbacks and listeners into one
    // sequence.
    std::vector<std::string> log;
};

// Counts the thread's top-level windows; child windows are not enumerated.
int CountThreadWindows()
{
    int count = 0;
    // The incremented count doubles as the answer to go on: the first window gives 1, which is
    // nonzero. A post-increment would return 0 there and stop the enumeration after one window.
    const auto add = [](HWND, LPARAM total) -> BOOL { return ++*reinterpret_cast<int*>(total); };
    EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(WindowTest, IsCreatedWithWhatWasSetBeforeAndRemembersWhatItBecame)
{
    CFrameWindow window;
    EXPECT_EQ(window.GetSize(), C2DSize(CW_USEDEFAULT, CW_USEDEFAULT));
    window.SetTitle("Before");
    window.SetPosition({30, 40});
    // Without a native window the move works on the stored position: 30 + 5 and 40 + 5 give the 35
    // and 45 expected after creation.
    window.MoveBy({5, 5});
    window.SetSize({300, 200});
    window.SetVisible(false);
    window.SetEnabled(false);
    window.SetOpacity(0.5f);

    ASSERT_TRUE(window.Create(nullptr));
    const HWND handle = window.GetHandle();
    EXPECT_EQ(ReadWindowText(handle), "Before");
    EXPECT_EQ(GetHandleScreenRect(handle), C2DRectangle(35, 45, 300, 200));
    EXPECT_FALSE(window.IsVisible());
    EXPECT_FALSE(IsWindowEnabled(handle));
    EXPECT_TRUE(window.IsTransparent());
    EXPECT_EQ(GetWindowByHandle(handle), &window);

    // From here the native window is changed behind the object's back, so the expected values can
    // come only from the window itself.
    SetWindowTextA(handle, "After");
    EXPECT_STREQ(window.GetTitle(), "After");
    MoveWindow(handle, 50, 60, 320, 240, TRUE);
    window.Destroy();
    EXPECT_FALSE(window.IsCreated());
    // No handle is left to ask, so this is the last native position kept by the object, not the
    // 35, 45 it was created with.
    EXPECT_EQ(window.GetPosition(), C2DPoint(50, 60));
    EXPECT_EQ(window.GetSize(), C2DSize(320, 240));
}

// Creating again on the same object first destroys the native window it has, whichever method made
// that one.
TEST(WindowTest, EachKindOfCreationReplacesTheNativeWindow)
{
    CFrameWindow owner;
    ASSERT_TRUE(owner.Create(nullptr));
    CLoggingDialog window;
    window.SetTitle("Title");
    const CEventCounter destructions(window.GetDestroyEvents());

    ASSERT_TRUE(window.CreateInWindow(owner));
    const HWND first = window.GetHandle();
    EXPECT_EQ(window.GetOwnerHandle(), owner.GetHandle());
    EXPECT_THAT(Testing::ReadClassName(first), testing::EndsWith("::_Nuvrel_GUI_DialogWindowClass64_"));

    ASSERT_TRUE(window.CreateToolWindow(nullptr));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_THAT(Testing::ReadClassName(window.GetHandle()), testing::EndsWith("::_Nuvrel_GUI_FrameWindowClass_"));
    EXPECT_TRUE(HasWindowExStyleBits(window.GetHandle(), WS_EX_TOOLWINDOW));

    ASSERT_TRUE(window.CreateWithClass(0, "Static", "Name", WS_POPUP, nullptr));
    // The title set on the object wins over the "Name" passed to the creation call, and it has
    // survived two replacements.
    EXPECT_STREQ(window.GetTitle(), "Title");
    // A failing creation costs the old window as well. The destructions are thus the dialog, the
    // tool window and the "Static" window, which makes three.
    EXPECT_FALSE(window.CreateWithClass(0, "NoSuchClass", "", WS_POPUP, nullptr));
    EXPECT_FALSE(window.IsCreated());
    EXPECT_EQ(destructions.GetCount(), 3);
}

TEST(WindowTest, RefusedCreationLeavesNothing)
{
    CLoggingDialog window;
    window.acceptsCreation = false;

    EXPECT_FALSE(window.Create(nullptr));
    EXPECT_FALSE(window.IsCreated());
    EXPECT_EQ(window.GetContentWidget(), nullptr);
}

TEST(WindowTest, CreationInALightWidgetNeedsAHostAndMovesByThePositionThere)
{
    // The least a light widget needs here: a drawer of its own to return as its graphics.
    struct CPatch final : CLightWidget
    {
        Graphics::I2DGraphics& GetGraphics() override { return drawer; }
        Graphics::CColorDrawer drawer{Graphics::CRGBColor()};
    };
    CPatch root;
    CPatch child;
    root.AddChild(child);
    child.SetPosition({7, 9});
    CFrameWindow window;
    window.SetPosition({100, 100});
    // Neither the child nor its root is hosted in a native window yet, so there is nothing to own
    // the new one.
    EXPECT_FALSE(window.CreateInLightWidget(child));

    CFrameWindow owner;
    CLightWidgetAdapter host(root);
    ASSERT_TRUE(owner.Create(nullptr) && host.CreateInWindow(owner));
    ASSERT_TRUE(window.CreateInLightWidget(child));
    // The child's position is added to the window's own: 100 + 7 and 100 + 9. The refused attempt
    // above must not have added it already, or this would be 114 and 118.
    EXPECT_EQ(window.GetPosition(), C2DPoint(107, 109));
    // The owner is the top-level frame around the host, not the host's own window.
    EXPECT_EQ(window.GetOwnerHandle(), owner.GetHandle());
}

TEST(WindowTest, EventsTargetHearsOfAChangeBeforeTheListeners)
{
    CLoggingDialog window;
    window.SetSize({300, 200});
    ASSERT_TRUE(window.Create(nullptr));
    // Drops whatever creation itself logged, so that the list starts with the first change below.
    window.log.clear();
    // The size listener logs the width it reads back, so "310" also shows that the object has the
    // new size by the time listeners run.
    const Core::CCallbackHelper subscriptions[] = {
        window.GetSizeEvents().Subscribe([&] { window.log.push_back(std::to_string(window.GetSize().width)); }),
        window.GetEnableChangedEventProvider().Subscribe([&] { window.log.push_back("enable event"); }),
        window.GetDestroyEvents().Subscribe([&] { window.log.push_back("destroy event"); })};

    window.SetSize({310, 200});
    window.MoveBy({10, 0});
    // Disabling through the native call must reach the target and the listeners just as a change
    // through the object would.
    EnableWindow(window.GetHandle(), FALSE);
    window.Destroy();

    EXPECT_THAT(window.log, ElementsAre("size", "310", "move", "disable", "enable event", "destroy", "destroy event"));
    EXPECT_FALSE(window.IsEnabled());
}

TEST(WindowTest, ShowingAndDisablingNotifyAtOnceButWaitForTheQueue)
{
    CFrameWindow window;
    window.SetVisible(false);
    ASSERT_TRUE(window.Create(nullptr));
    const CEventCounter shown(window.GetVisibilityEvents());
    const CEventCounter disabled(window.GetEnableChangedEventProvider());

    window.SetVisible(true);
    // Repeating the value is no change and must not raise a second event.
    window.SetVisible(true);
    window.SetEnabled(false);
    EXPECT_EQ(shown.GetCount(), 1);
    // The event has been raised, but the native window is still hidden and enabled until the queue
    // is pumped.
    EXPECT_FALSE(window.IsVisible());
    EXPECT_TRUE(IsWindowEnabled(window.GetHandle()));

    PumpMessages();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_FALSE(IsWindowEnabled(window.GetHandle()));
    // Counted after pumping, so the native change that follows must not be reported a second time.
    EXPECT_EQ(disabled.GetCount(), 1);
}

TEST(WindowTest, OpacityIsClampedAndLayersTheWindowOnlyBelowOne)
{
    CFrameWindow window;
    ASSERT_TRUE(window.Create(nullptr));
    const CEventCounter changes(window.GetOpacityEvents());

    window.SetOpacity(-3.0f);
    // The -3 before was already clamped to 0, so this changes nothing. The two events counted at
    // the end come from -3 and 1.7.
    window.SetOpacity(0.0f);
    EXPECT_EQ(window.GetOpacity(), 0.0f);
    EXPECT_TRUE(window.IsTransparent());

    window.SetOpacity(1.7f);
    EXPECT_EQ(window.GetOpacity(), 1.0f);
    EXPECT_FALSE(window.IsTransparent());
    EXPECT_EQ(changes.GetCount(), 2);
}

TEST(WindowTest, WithoutContentItsOwnWidgetSizesTheClientArea)
{
    CFrameWindow window;
    ASSERT_TRUE(window.Create(nullptr));

    // Without content set, the window offers a widget of its own, whose size becomes that of the
    // client area. It goes with the native window.
    window.GetContentWidget()->SetSize({250, 120});
    EXPECT_EQ(window.GetClientSize(), C2DSize(250, 120));

    window.Destroy();
    EXPECT_EQ(window.GetContentWidget(), nullptr);
}

TEST(WindowTest, ClientAreaFollowsOnlyThePresentContent)
{
    CFrameWindow window;
    CFrameWindow elsewhere;
    auto first = std::make_unique<CCustomWidget>(false);
    // Keeps the widget reachable after the pointer is moved into the window. The reference is
    // valid until the window deletes the widget.
    CCustomWidget& owned = *first;
    ASSERT_TRUE(window.Create(nullptr) && elsewhere.Create(nullptr));
    // The widget starts out in another window, so that setting it as content has to move its
    // native window as well.
    ASSERT_TRUE(owned.CreateInWidget(*elsewhere.GetContentWidget()));
    const CEventCounter deletions(owned.GetDeletionEvents());

    window.SetContentWidget(std::move(first));
    owned.SetSize({210, 105});
    EXPECT_EQ(GetParent(owned.GetHandle()), window.GetHandle());
    EXPECT_EQ(window.GetClientSize(), C2DSize(210, 105));
    {
        CCustomWidget borrowed(false);
        ASSERT_TRUE(borrowed.CreateInWindow(window));
        // Creating another widget in the window displaced the content, which the window owned and
        // so deleted. The reference to it dangles from here on.
        EXPECT_EQ(deletions.GetCount(), 1);
        borrowed.SetSize({220, 110});
        EXPECT_EQ(window.GetClientSize(), C2DSize(220, 110));
    }
    // The borrowed widget died at the end of its scope, and the window must not keep a pointer to
    // it.
    EXPECT_EQ(window.GetContentWidget(), nullptr);
}

TEST(WindowTest, TimerAddedBeforehandRunsInEveryNativeWindow)
{
    CLoggingDialog window;
    const auto close = Core::MakeCommand<Core::ICommand>([&] { window.Destroy(); });
    // Added while no native window exists, so each creation has to start the timer for its own
    // window. If one did not, the modal loop after it would not end.
    window.GetTimerProvider().AddTimer(1, *close);

    ASSERT_TRUE(window.Create(nullptr));
    window.RunModal(false);
    ASSERT_TRUE(window.CreateWithClass(0, "Static", "", WS_POPUP, nullptr));
    window.RunModal(false);

    EXPECT_EQ(std::ranges::count(window.log, "destroy"), 2);
}

TEST(WindowTest, CommandOfAnotherThreadRunsHereAndCanEndTheModalLoop)
{
    CFrameWindow window;
    ASSERT_TRUE(window.Create(nullptr));
    std::thread::id runner;
    bool invoked = false;
    const auto close = [&] {
        runner = std::this_thread::get_id();
        window.Destroy();
    };

    std::thread other([&] { invoked = window.GetThreadInvoker().Invoke(close); });
    // The command needs this thread's loop to run it, so the loop comes before the join. The join
    // then orders the other thread's write to the flag before the check.
    window.RunModal(false);
    other.join();

    EXPECT_TRUE(invoked);
    EXPECT_EQ(runner, std::this_thread::get_id());
}

TEST(WindowTest, CommandsPendingAtDestructionAreDeletedUnrun)
{
    CFrameWindow window;
    ASSERT_TRUE(window.Create(nullptr));
    const auto runs = std::make_shared<int>(0);
    // The command holds a copy of the pointer, so the use count tells whether it still exists. A
    // final count of 1 means that it was deleted, not just skipped.
    ASSERT_TRUE(window.GetThreadInvoker().InvokeAsync([runs] { ++*runs; }));

    window.Destroy();
    PumpMessages();

    EXPECT_EQ(*runs, 0);
    EXPECT_EQ(runs.use_count(), 1);
}

TEST(WindowTest, ModalLoopBlocksTheOwnerAndThenRestoresIt)
{
    // The second round has an owner that was disabled beforehand: the loop must restore that state
    // rather than simply enable the owner.
    for (const bool ownerEnabled : {true, false})
    {
        CFrameWindow owner;
        CFrameWindow dialog;
        owner.SetEnabled(ownerEnabled);
        dialog.SetDestroyOnEscape(true);
        ASSERT_TRUE(owner.Create(nullptr) && dialog.CreateInWindow(owner));
        // Queued before the loop starts, like the key after it, because only a command run inside
        // the loop can see the owner blocked.
        dialog.GetThreadInvoker().InvokeAsync([&] { EXPECT_FALSE(IsWindowEnabled(owner.GetHandle())); });
        PostMessageA(dialog.GetHandle(), WM_KEYDOWN, VK_ESCAPE, 0);

        dialog.RunModal(true);

        EXPECT_EQ(IsWindowEnabled(owner.GetHandle()) != FALSE, ownerEnabled);
        EXPECT_EQ(owner.HasFocus(), ownerEnabled);
    }
}

TEST(WindowTest, ModalLoopOutlastsAQuitAndHandsItBack)
{
    constexpr int exitCode = 7;
    auto window = std::make_unique<CFrameWindow>();
    window->SetTitle("Modal");
    ASSERT_TRUE(window->Create(nullptr));

    // A timer only ticks once the queue is empty, and so after the quit has been taken.
    const Testing::CModalAnswer deleter("Modal", [&](HWND) { window.reset(); });
    PostQuitMessage(exitCode);
    window->RunModal(false);

    EXPECT_FALSE(window);
    MSG message{};
    // Discards other messages until the quit turns up. If it was not handed back, the queue runs
    // empty and the checks below fail on the last message seen.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
    {
    }
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, WPARAM{exitCode});
}

TEST(WindowTest, DeletionFromItsOwnEventsLeavesNoNativeWindow)
{
    // The first window of a thread brings helper windows of the system with it.
    CFrameWindow first;
    ASSERT_TRUE(first.Create(nullptr));
    const int before = CountThreadWindows();

    // WM_NULL stands for an ordinary message. The other three are stages of closing, all reached
    // by sending WM_CLOSE.
    for (const UINT fatalMessage : {WM_NULL, WM_CLOSE, WM_DESTROY, WM_NCDESTROY})
    {
        auto window = std::make_unique<CFrameWindow>();
        ASSERT_TRUE(window->Create(nullptr));
        const CEventCounter deletions(window->GetDeletionEvents());
        const auto subscription = window->GetEvents().Subscribe([&](const IEvent& event) {
            if (event.GetNativeEvent().GetMessage() == fatalMessage)
            {
                // Deletes the window while it is still handling the message. The pointer is
                // cleared before the object is destroyed, so a nested call from the destruction
                // would find nothing to delete.
                window.reset();
            }
        });

        SendMessageA(window->GetHandle(), fatalMessage == WM_NULL ? WM_NULL : WM_CLOSE, 0, 0);

        EXPECT_EQ(deletions.GetCount(), 1) << fatalMessage;
        EXPECT_EQ(CountThreadWindows(), before) << fatalMessage;
    }
}

} // namespace
} // namespace Nuvrel::GUI
