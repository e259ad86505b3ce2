/*
 * Tests scoped timers, posted commands, and the adapters and serializers that build on a timer
 * provider, mostly with time and queue moved by hand. The commands write letters to a trace, so an
 * expected string shows which ticks ran and in what order. Several tests end by counting the
 * timers left at the base, to see that a helper has withdrawn its own. ThreadedTimer is tested
 * against a real message loop instead.
 */
#include "foundation/threads/AsyncCommand.h"
#include "foundation/threads/MessageLoopThread.h"
#include "foundation/threads/ThreadInvokerSerializer.h"
#include "foundation/threads/ThreadedTimer.h"
#include "foundation/threads/TimerCommandAdapter.h"
#include "foundation/threads/TimerSerializer.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gmock/gmock.h>

#include <optional>

namespace Nuvrel::System
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a trace, two commands that write to it, and a manual provider and invoker. The
// trace is declared before the commands, which hold on to the fixture.
class Timers : public testing::Test
{
public:
    void WriteA() { trace += 'a'; }

protected:
    // Empties the trace as well, so each expectation sees only what is new since the last one.
    std::string TakeTrace() { return std::exchange(trace, ""); }

    std::string Advance(int milliseconds)
    {
        base.Advance(milliseconds);
        return TakeTrace();
    }

    std::string trace;
    Core::CCommand a{[this] { trace += 'a'; }};
    Core::CCommand b{[this] { trace += 'b'; }};
    Testing::CManualTimerProvider base;
    Testing::CManualInvoker invoker;
};

TEST_F(Timers, AScopedTimerTicksForAsLongAsItLives)
{
    {
        CScopedTimer timer = base.AddTimer(20, this, &Timers::WriteA);
        EXPECT_EQ(Advance(40), "aa");

        // Assigning ends the timer held before. Neither the one for a nor the one with period 10
        // is left, so 60 at a period of 30 gives "bb".
        timer = CScopedTimer(base, 10, b);
        timer = CScopedTimer(base, 30, b);
        EXPECT_EQ(Advance(60), "bb");
    }
    // Without an object there is nothing to call, and no timer is started.
    EXPECT_FALSE(base.AddTimer(20, nullptr, &Timers::WriteA).IsRunning());
    EXPECT_EQ(base.GetTimerCount(), 0);
}

TEST_F(Timers, AScopedTimerStartsAgainAtEveryPeriodItIsGivenEvenTheOneItHas)
{
    CScopedTimer timer = base.AddTimer(20, this, &Timers::WriteA);
    for (int step = 0; step < 6; ++step)
    {
        // Starts the count again, so the steps of 10 do not complete a period of 20, although 60
        // pass in all.
        timer.SetPeriod(20);
        EXPECT_EQ(Advance(10), "");
    }

    timer.SetPeriod(30);
    EXPECT_EQ(Advance(29), "");
    EXPECT_EQ(Advance(1), "a");
}

TEST_F(Timers, AnAsyncCommandPostsEachCallAndIsSilentOnceDestroyed)
{
    std::optional<TAsyncCommand<Timers>> command(std::in_place, invoker, this, &Timers::WriteA);
    command->Execute();
    command->Execute();
    EXPECT_EQ(trace, "");
    invoker.RunPending();

    command->Execute();
    // The third call is already in the queue. Its post still runs, but must find the command gone
    // and write nothing.
    command.reset();
    invoker.RunPending();

    EXPECT_EQ(trace, "aa");
}

TEST_F(Timers, TheAdapterServesAllRequestsWithOneRunAndKeepsThemWhilePaused)
{
    CTimerCommandAdapter adapter(base, a);
    adapter.Execute();
    adapter.Execute();
    EXPECT_EQ(Advance(49), "");
    // One run serves both requests, and the rest of the time up to 150 brings no second one.
    EXPECT_EQ(Advance(101), "a");

    adapter.SetRefreshTime(200);
    adapter.SetPaused(true);
    adapter.Execute();
    EXPECT_EQ(Advance(200), "");

    // The request kept during the pause waits for a full refresh time from here, so it runs at 200
    // and not at once.
    adapter.SetPaused(false);
    EXPECT_EQ(Advance(199), "");
    EXPECT_EQ(Advance(1), "a");
}

TEST_F(Timers, TheSerializerRunsItsBaseAtTheCommonDivisorOfTheRoundedPeriods)
{
    // Periods are rounded up to a multiple of 10, with 10 as the least: 41 becomes 50, whose
    // common divisor with 100 is 50, and both 5 and -3 become 10.
    const std::tuple<int, int, int> cases[] = {{25, 40, 10}, {5, -3, 10}, {41, 100, 50}, {60, 89, 30}};
    for (const auto& [first, second, divisor] : cases)
    {
        CTimerSerializer serializer(base);
        serializer.AddTimer(first, a);
        serializer.AddTimer(second, b);
        EXPECT_THAT(base.GetPeriods(), ElementsAre(divisor));
    }
    EXPECT_THAT(base.GetPeriods(), IsEmpty());
}

TEST_F(Timers, TheSerializerFiresEachTimerAtItsOwnPeriod)
{
    CTimerSerializer serializer(base);
    serializer.AddTimer(25, a);
    serializer.AddTimer(40, b);
    // The periods count as 30 and 40: a ticks at 30, 60, 90 and 120, b at 40, 80 and 120. At 120
    // both are due and run in the order in which they were added.
    EXPECT_EQ(Advance(120), "ababaab");

    Advance(20);
    // By now 20 of the 30 for a have passed. The reset drops them, so a full 30 is needed again.
    serializer.ResetCounters();
    EXPECT_EQ(Advance(29), "");
    EXPECT_EQ(Advance(1), "a");

    serializer.RemoveTimer(a);
    EXPECT_THAT(base.GetPeriods(), ElementsAre(40));
    serializer.RemoveTimer(b);
    EXPECT_THAT(base.GetPeriods(), IsEmpty());
}

TEST_F(Timers, TheSerializerKeepsTwoTimersForACommandAddedTwice)
{
    CTimerSerializer serializer(base);
    serializer.AddTimer(10, a);
    serializer.AddTimer(20, a);
    EXPECT_EQ(Advance(20), "aaa");

    // Takes away one timer only, the one with period 10, as the single tick in the next 20 shows.
    serializer.RemoveTimer(a);
    EXPECT_EQ(Advance(20), "a");
}

TEST_F(Timers, ASerializedTickMayRemoveTimersOrDestroyTheSerializer)
{
    auto serializer = std::make_unique<CTimerSerializer>(base);
    Core::CCommand remover([&] {
        serializer->RemoveTimer(remover);
        serializer->RemoveTimer(a);
    });
    Core::CCommand destroyer([&] { serializer.reset(); });
    // In the first tick the remover takes out itself and a before a has its turn, b writes, and
    // the destroyer ends the serializer. The second b must not run, so the trace is one letter.
    for (Core::ICommand* command : {&remover, &a, &b, &destroyer, &b})
    {
        serializer->AddTimer(10, *command);
    }

    EXPECT_EQ(Advance(20), "b");
}

TEST_F(Timers, TheSerializerLeavesItsBaseWhileDisabledAndCanMoveToAnother)
{
    Testing::CManualTimerProvider other;
    CTimerSerializer serializer(other);
    serializer.AddTimer(40, a);
    serializer.SetEnabled(false);
    serializer.AddTimer(20, b);
    EXPECT_EQ(other.GetTimerCount(), 0);

    // Moving to another provider also enables the serializer again. It has kept both timers: b
    // ticks at 20, then a and b at 40.
    serializer.SetTimerProvider(base);

    EXPECT_TRUE(serializer.IsEnabled());
    EXPECT_EQ(Advance(40), "bab");
}

TEST_F(Timers, ABlockedThreadIsSentOnlyEverySeventeenthTick)
{
    CTimerWithThreadSynchronization timers(base, invoker);
    timers.AddTimer(500, a);
    timers.AddTimer(1, a);

    // The invoker does not run its queue here, so ticks 1, 18 and 35 are posted and the 16 after
    // each are held back.
    for (const auto& [ticks, pending] : {std::pair{1, 1}, {16, 1}, {1, 2}, {16, 2}, {1, 3}})
    {
        base.Advance(ticks);
        EXPECT_EQ(invoker.GetPendingCount(), pending);
    }
    invoker.RunPending();
    EXPECT_EQ(trace, "aaa");

    // The posts have run, so the thread counts as responsive and the very next tick is sent.
    base.Advance(1);
    EXPECT_EQ(invoker.GetPendingCount(), 1);
}

TEST_F(Timers, ATickOnItsWayDoesNotReachARemovedTimer)
{
    {
        CTimerWithThreadSynchronization timers(base, invoker);
        timers.AddTimer(1, a);
        timers.AddTimer(1, b);
        base.Tick();
        // The tick is already posted, but the list of timers is consulted only when it runs, so a
        // is left out.
        timers.RemoveTimer(a);
        invoker.RunPending();
        base.Tick();
    }
    // The second tick was still queued when its sender was destroyed. It runs, but reaches no
    // timer.
    EXPECT_EQ(invoker.RunPending(), 1);
    EXPECT_EQ(trace, "b");
    EXPECT_EQ(base.GetTimerCount(), 0);
}

TEST_F(Timers, TheInvokerSerializerRunsPostsInBatchesWhileStarted)
{
    CThreadInvokerSerializer serializer(invoker, base, 50);
    // This command posts b behind a while its batch runs, and b still belongs to that batch, so
    // one tick gives "ab".
    serializer.InvokeAsync([&] { serializer.InvokeAsync(b); });
    serializer.InvokeAsync(a);
    EXPECT_EQ(Advance(100), "");

    serializer.Start();
    serializer.SetRefreshTime(20);
    EXPECT_EQ(Advance(10), "");
    // Setting the period it already has does not start the count again, unlike with a scoped
    // timer: the batch comes after 20 in all.
    serializer.SetRefreshTime(20);
    EXPECT_EQ(Advance(10), "ab");

    // Stopping inside a batch ends it, so the a behind this command does not run.
    serializer.InvokeAsync([&] { serializer.Stop(); });
    serializer.InvokeAsync(a);
    EXPECT_EQ(Advance(100), "");

    // Goes to the invoker without waiting for a batch, so it works while the serializer is
    // stopped.
    serializer.Invoke(b);
    EXPECT_EQ(TakeTrace(), "b");
    EXPECT_EQ(invoker.GetInvokeCount(), 1);
}

TEST_F(Timers, TheInvokerSerializerDiscardsPostsWhenFlushedOrDestroyed)
{
    const auto runs = std::make_shared<int>(0);
    {
        CThreadInvokerSerializer serializer(invoker, base, 50);
        serializer.Start();
        serializer.InvokeAsync([runs] { ++*runs; });
        // Discards the first post, so the tick finds nothing. The second is still queued at
        // destruction, and the use count at the end shows that both captures were released.
        serializer.Flush();
        base.Tick();
        serializer.InvokeAsync([runs] { ++*runs; });
    }
    EXPECT_EQ(*runs, 0);
    EXPECT_EQ(runs.use_count(), 1);
    EXPECT_EQ(base.GetTimerCount(), 0);
}

TEST(ThreadedTimer, TicksOnTheInvokersThreadOnlyWhileEnabled)
{
    CMessageLoopThread target;
    CWaitableEvent ticked;
    CThreadedTimer timers(target, false);
    const Testing::CEventCounter changes(timers.GetEnableChangedEventProvider());
    const CScopedTimer timer(timers, 1, [&] {
        EXPECT_TRUE(target.IsCurrentThread());
        ticked.Set();
    });

    for (int round = 0; round < 2; ++round)
    {
        EXPECT_FALSE(ticked.WaitForSignal(20));
        timers.SetEnabled(true);
        // Repeating a state sends no event, so two rounds of on and off make 4 changes.
        timers.SetEnabled(true);
        ticked.Wait();

        timers.SetEnabled(false);
        target.Invoke([&] { ticked.Wait(0); }); // Takes the signal of any tick that was still on its way.
    }
    EXPECT_EQ(changes.GetCount(), 4);
}

} // namespace
} // namespace Nuvrel::System
