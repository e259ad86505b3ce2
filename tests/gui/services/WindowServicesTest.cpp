/*
 * Tests how commands and timer ticks reach a window through its messages, and how window classes
 * are registered and removed. The fixture puts a child widget into a test window. Commands from
 * MakeCounted leave two traces: runs tells whether they ran, and the use count of token whether
 * they still exist, as it falls back to 1 once all are deleted. Commands given to InvokeAsync wait
 * in the queue until a test pumps messages, so a test can destroy the window first.
 */
#include "gui/native/IsolationWidget.h"
#include "gui/services/WindowClassManager.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"

#include <gmock/gmock.h>

#include <future>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;

class WindowServices : public testing::Test
{
protected:
    WindowServices() { widget->CreateChild(window.GetHandle()); }

    /// A command that counts its runs, and holds a share of the token for as long as it exists.
    auto MakeCounted()
    {
        // The captured copy of token raises its use count, to 2 for one waiting command.
        return [this, held = token] { ++runs; };
    }

    // Declared before the widget and so destroyed after it: the child goes before its parent.
    CTestWindow window;
    std::unique_ptr<CIsolationWidget> widget = std::make_unique<CIsolationWidget>();
    std::shared_ptr<int> token = std::make_shared<int>();
    int runs = 0;
};

TEST_F(WindowServices, CommandsOfOtherThreadsRunInOrderOnTheThreadOfTheWindow)
{
    std::vector<int> order;
    DWORD thread = 0;
    // Invoke waits until the window's thread has run the command, so this needs a thread of its
    // own while the test pumps. Each call is made only if the one before it succeeded.
    auto caller = std::async(std::launch::async, [&] {
        System::IThreadInvoker& invoker = widget->GetThreadInvoker();
        return invoker.Invoke([&] { thread = GetCurrentThreadId(); }) &&
               invoker.InvokeAsync([&] { order.push_back(1); }) && invoker.InvokeAsync([&] { order.push_back(2); });
    });

    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    // Asked for only after pumping. Earlier, each thread would wait for the other.
    EXPECT_TRUE(caller.get());
    EXPECT_EQ(thread, GetCurrentThreadId());
    EXPECT_THAT(order, testing::ElementsAre(1, 2));
}

TEST_F(WindowServices, CommandsAreDeletedUnrunOnceTheWindowIsGone)
{
    System::IThreadInvoker& invoker = widget->GetThreadInvoker();
    EXPECT_TRUE(invoker.InvokeAsync(MakeCounted()));
    // The first command is still in the queue here and must be deleted without a run; the two
    // calls that follow must fail and delete theirs.
    widget->Destroy();
    EXPECT_FALSE(invoker.InvokeAsync(MakeCounted()));
    EXPECT_FALSE(invoker.Invoke(MakeCounted()));

    PumpMessages();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(WindowServices, InvokeFailsWhenTheWindowAnswersWithoutRunningTheCommand)
{
    // A second invoker on the widget's window, which is not the one that the widget itself uses.
    // The window answers its message but runs nothing, so Invoke may not take an answer for
    // success.
    CWin32ThreadInvokerBase unheard(widget->GetHandle());
    EXPECT_FALSE(unheard.Invoke(MakeCounted()));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(WindowServices, ForeignMessagesWithTheSameNumberRunNothing)
{
    widget->GetThreadInvoker().InvokeAsync(MakeCounted());
    MSG ours{};
    constexpr UINT number = CWin32ThreadInvokerBase::invokeMessage;
    // Takes the message from the queue without dispatching it, so that its parameters can be
    // altered below.
    ASSERT_TRUE(PeekMessageA(&ours, widget->GetHandle(), number, number, PM_REMOVE));

    // One parameter is wrong in each of these messages; both must match before anything runs.
    SendMessageA(ours.hwnd, number, ours.wParam, ours.lParam + 1);
    SendMessageA(ours.hwnd, number, ours.wParam + 1, ours.lParam);
    EXPECT_EQ(runs, 0);
    DispatchMessageA(&ours);
    // The same message again: the first dispatch has used up the command, so runs stays at 1.
    DispatchMessageA(&ours);
    EXPECT_EQ(runs, 1);
}

TEST_F(WindowServices, ACommandMayDeleteItsInvoker)
{
    widget->GetThreadInvoker().InvokeAsync(MakeCounted());
    // The command deletes the widget, and its invoker with it, in the middle of Invoke, which must
    // still return true. The command queued before is dropped.
    EXPECT_TRUE(widget->GetThreadInvoker().Invoke([&] { widget.reset(); }));
    PumpMessages();
    EXPECT_EQ(runs, 0);
}

TEST_F(WindowServices, TheHiddenWindowOfAnInvokerGoesWithItsParent)
{
    const int windowsBefore = CountThreadWindows();
    auto parent = std::make_unique<CTestWindow>();
    CWin32ThreadInvoker invoker(parent->GetHandle());
    EXPECT_TRUE(invoker.Invoke(MakeCounted()));
    // This one is still waiting when the parent goes, and must be deleted along with the hidden
    // window.
    EXPECT_TRUE(invoker.InvokeAsync(MakeCounted()));

    parent.reset();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(CountThreadWindows(), windowsBefore);

    invoker.SetParentWindow(window.GetHandle());
    EXPECT_TRUE(invoker.Invoke(MakeCounted()));
    // Counts the two calls of Invoke, before and after the change of parent, but not the queued
    // command.
    EXPECT_EQ(runs, 2);
}

TEST_F(WindowServices, TimersStartWithEachNewWindowUntilTheyAreRemoved)
{
    // The timers are added while there is no window, so they can start only when one is created.
    widget->Destroy();
    int removedRuns = 0;
    Core::CCommand tick{[&] { ++runs; }};
    Core::CCommand removed{[&] { ++removedRuns; }};
    widget->GetTimerProvider().AddTimer(1, removed);
    widget->GetTimerProvider().AddTimer(1, tick);
    widget->GetTimerProvider().RemoveTimer(removed);

    for (int creation = 0; creation < 2; ++creation)
    {
        // Set back so that the second round needs ticks of its own.
        runs = 0;
        ASSERT_TRUE(widget->CreateChild(window.GetHandle()));
        EXPECT_TRUE(PumpUntil([&] { return runs >= 2; }));
    }
    EXPECT_EQ(removedRuns, 0);

    // A tick may be in the queue already when its timer is removed.
    widget->GetTimerProvider().RemoveTimer(tick);
    runs = 0;
    // A timer's number is the address of its command as an ICommand. The cast comes first because
    // the address of that base need not be the address of the CCommand.
    SendMessageA(widget->GetHandle(), WM_TIMER, reinterpret_cast<WPARAM>(static_cast<Core::ICommand*>(&tick)), 0);
    EXPECT_EQ(runs, 0);
}

TEST(WindowClassManager, RegistersAClassOnceAndTakesItAwayAgain)
{
    CWin32WindowClassManager& manager = CWin32WindowClassManager::Instance();
    const auto name = RegisterLibraryClass("::Once", &DefWindowProcA);
    WNDCLASSA description{};
    ASSERT_TRUE(GetClassInfoA(GetLibraryInstance(), name.GetCString(), &description));
    // The description was read back from the registered class, so this is a second registration
    // under the same name, which is refused.
    EXPECT_FALSE(manager.RegisterClass(description));

    manager.UnregisterClass(name.GetCString());
    EXPECT_FALSE(GetClassInfoA(GetLibraryInstance(), name.GetCString(), &description));

    // Registered afresh, so that UnregisterAll has a class to take away.
    RegisterLibraryClass("::Once", &DefWindowProcA);
    manager.UnregisterAll();
    EXPECT_FALSE(GetClassInfoA(GetLibraryInstance(), name.GetCString(), &description));
}

} // namespace

} // namespace Nuvrel::GUI
