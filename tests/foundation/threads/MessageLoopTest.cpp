/*
 * Tests the message loop and its timers on real threads, and the timer schedule on its own with a
 * manual clock. InvokeAsync queues a command and returns, while Invoke waits for its command, or
 * runs it at once when called on the loop. Queued commands outlast a Stop but are discarded when
 * the loop is destroyed. Events fix the order between threads where a test depends on it.
 */
#include "foundation/threads/MessageLoopThread.h"
#include "foundation/threads/TimerSchedule.h"
#include "support/foundation/ManualClock.h"

#include <gmock/gmock.h>

#include <array>
#include <thread>

namespace Nuvrel::System
{
namespace
{

using Core::CCommand;

/// Long enough for a thread that wrongly goes ahead to be seen doing so. A slow machine cannot make a test fail by it.
constexpr int gracePeriodMs = 30;

TEST(MessageLoop, RunsThePostsOfEachThreadInOrder)
{
    constexpr int postCount = 500;
    std::array<int, 4> next{};
    CMessageLoopThread loop;
    {
        std::vector<std::jthread> posters;
        for (int& expected : next)
        {
            // Each poster has its own counter, raised only on the loop, so the order is checked
            // within a thread and not between threads.
            posters.emplace_back([&] {
                for (int index = 0; index < postCount; ++index)
                {
                    loop.InvokeAsync([&expected, index] { EXPECT_EQ(index, expected++); });
                }
            });
        }
    }
    // The posters have been joined, so this command is queued behind all 4 x 500 posts, and its
    // return means that they have run.
    loop.Invoke([] {});

    EXPECT_THAT(next, testing::Each(postCount));
}

TEST(MessageLoop, InvokeWaitsAndOnTheLoopRunsAtOnce)
{
    CMessageLoopThread loop;
    const auto trace = std::make_shared<std::string>();

    EXPECT_TRUE(loop.Invoke([&loop, trace] {
        *trace += loop.IsCurrentThread() ? "a" : "?";
        loop.Invoke([trace] { *trace += "b"; });
        *trace += "c";
    }));

    EXPECT_EQ(*trace, "abc");
    // The loop keeps no copy of a command once Invoke has returned, so the captured pointer is
    // released.
    EXPECT_EQ(trace.use_count(), 1);
    EXPECT_FALSE(loop.IsCurrentThread());
}

TEST(MessageLoop, PostingDoesNotWaitForARunningCommand)
{
    CEvent entered;
    CEvent mayEnd;
    CMessageLoopThread loop;
    loop.InvokeAsync([&] {
        entered.Set();
        mayEnd.Wait();
    });
    entered.Wait();

    // The loop is held inside the first command, so a post that waited for it would hang here.
    EXPECT_TRUE(loop.InvokeAsync([] {}));
    mayEnd.Set();
}

TEST(MessageLoop, KeepsItsQueueWhileStopped)
{
    int runs = 0;
    CMessageLoopThread loop;
    // The loop stops itself here. The post that follows stays in the queue until Start, and the
    // repeated calls of Stop and Start change nothing.
    loop.Invoke([&] { loop.Stop(); });
    loop.InvokeAsync([&] { ++runs; });
    loop.Stop();
    loop.Stop();
    EXPECT_EQ(runs, 0);

    ASSERT_TRUE(loop.Start());
    ASSERT_TRUE(loop.Start());
    loop.Invoke([] {});
    EXPECT_EQ(runs, 1);
}

TEST(MessageLoop, MayBeDestroyedByItsOwnCommandAndThenDiscardsTheRest)
{
    CEvent destroyed;
    CEvent mayDestroy;
    const auto runs = std::make_shared<int>(0);
    auto loop = std::make_unique<CMessageLoopThread>();
    ThreadId loopThread = 0;
    loop->InvokeAsync([&] {
        // Waits until the second command is queued, so that there is something to discard. The
        // captures are still used after the reset, so a running command must outlive its loop.
        mayDestroy.Wait();
        loopThread = CThread::GetCallingThreadId();
        loop.reset();
        destroyed.Set();
    });
    loop->InvokeAsync([runs] { ++*runs; });

    mayDestroy.Set();
    destroyed.Wait();
    // Once the thread has ended, the second command can no longer run, and its copy of the pointer
    // must be gone.
    CThread::JoinThread(loopThread);

    EXPECT_EQ(*runs, 0);
    EXPECT_EQ(runs.use_count(), 1);
}

TEST(MessageLoop, ReleasesACallerWhoseCommandItDiscards)
{
    struct WatchedLoop : CMessageLoop
    {
        bool InvokeAsync(Core::CAnyCommand command) override
        {
            // The signal follows the queuing, so the test destroys the loop only when the caller's
            // command is in it.
            return CMessageLoop::InvokeAsync(std::move(command)) && queued.Set();
        }

        CEvent queued;
    };
    // No thread serves this loop, so the caller can return only because the destructor discards
    // its command, and Invoke must then give false.
    auto neverStarted = std::make_unique<WatchedLoop>();
    const std::jthread caller([&loop = *neverStarted] { EXPECT_FALSE(loop.Invoke([] { ADD_FAILURE(); })); });

    neverStarted->queued.Wait();
    neverStarted.reset();
}

TEST(MessageLoop, TimersTickOnTheLoopEvenWhileCommandsKeepComing)
{
    CEvent ticked;
    std::function<void()> postAgain;
    CMessageLoopThread loop;
    // Each run posts the next, so the queue does not run dry and the tick has to get in between.
    // The loop is declared after this function and is therefore destroyed before it.
    postAgain = [&] { loop.InvokeAsync(postAgain); };
    postAgain();

    const CScopedTimer timer(loop, 1, [&] {
        EXPECT_TRUE(loop.IsCurrentThread());
        ticked.Set();
    });

    ticked.Wait();
}

TEST(MessageLoop, RemovingATimerWaitsForItsTickWhichMayUseTheTimersItself)
{
    CEvent entered;
    CEvent removed;
    bool finished = false;
    CMessageLoopThread loop;
    CCommand tick([&] {
        EXPECT_FALSE(finished);
        entered.Set();
        // The other thread sets this event only after its RemoveTimer has returned. That call has
        // to wait for this tick, so the wait here must time out.
        EXPECT_FALSE(removed.WaitForSignal(gracePeriodMs));
        // Using the timers inside a tick must not block, although another thread is waiting for
        // this very tick.
        const CScopedTimer other(loop, 1000, [] {});
        loop.RemoveTimer(tick);
        finished = true;
    });
    loop.AddTimer(0, tick);
    entered.Wait();

    loop.RemoveTimer(tick);
    removed.Set();

    EXPECT_TRUE(finished);
}

TEST(MessageLoop, NoTickFollowsTheRemovalOfItsTimer)
{
    CMessageLoopThread loop;
    for (int round = 0; round < 300; ++round)
    {
        // A period of 0 makes the timer due again at once, so over 300 rounds Stop can meet a tick
        // at different moments. The flag turns true only after Stop has returned.
        const auto removed = std::make_unique<bool>(false);
        CScopedTimer timer(loop, 0, [&removed] { EXPECT_FALSE(*removed); });
        loop.Invoke([] {});
        timer.Stop();
        *removed = true;
    }
}

TEST(MessageLoop, ATickMayDeleteItself)
{
    CEvent deleted;
    CMessageLoopThread loop;
    Core::ICommand* tick = nullptr;
    tick = Core::MakeCommand([&] {
               // Removing the timer with true deletes the command and the captures with it, so the
               // event is reached through a local reference afterwards.
               CEvent& done = deleted;
               loop.RemoveTimer(tick, true);
               done.Set();
           }).release();

    loop.AddTimer(0, *tick);

    deleted.Wait();
}

TEST(MessageLoop, ItsSerializerTicksOnTheSharedLoop)
{
    CSharedMessageLoop share;
    CMessageLoop& loop = share.Acquire();
    CEvent ticked;
    CScopedTimer timer;

    loop.Invoke([&] { timer = CScopedTimer(loop.GetTimerSerializer(), 10, [&] { ticked.Set(); }); });
    ticked.Wait();
    loop.Invoke([&] { timer.Stop(); });
}

TEST(TimerSchedule, APeriodCountsFromTheStartOfTheLastTickAndIsNeverCaughtUp)
{
    Testing::CManualClock clock;
    CTimerSchedule schedule;
    CCommand slowTick([&] { clock.Advance(30); });
    EXPECT_EQ(schedule.GetWaitTime(), NoTimeOut);

    schedule.Add(100, slowTick);
    clock.Advance(99.5);
    EXPECT_FALSE(schedule.RunNext());
    // Half a millisecond is left. It is rounded up, since a wait of 0 would wake the caller with
    // nothing to run.
    EXPECT_EQ(schedule.GetWaitTime(), 1);

    // The clock now stands at 449.5 and the tick was due at 100. It runs once, from 449.5, and
    // takes 30, so 100 - 30 = 70 remain and the missed periods are dropped.
    clock.Advance(350);
    EXPECT_EQ(schedule.GetWaitTime(), 0);
    EXPECT_TRUE(schedule.RunNext());
    EXPECT_FALSE(schedule.RunNext());
    EXPECT_EQ(schedule.GetWaitTime(), 70);
}

TEST(TimerSchedule, AddingACommandAgainReplacesItsTimer)
{
    Testing::CManualClock clock;
    CTimerSchedule schedule;
    CCommand tick([] {});
    schedule.Add(10, tick);
    clock.Advance(10);

    // The old timer is due at this moment; its replacement waits for a full period of its own.
    schedule.Add(40, tick);
    EXPECT_EQ(schedule.GetWaitTime(), 40);

    schedule.Remove(tick);
    EXPECT_EQ(schedule.GetWaitTime(), NoTimeOut);
}

TEST(TimerSchedule, ATimerThatIsAlwaysDueDoesNotStarveTheOthers)
{
    Testing::CManualClock clock;
    CTimerSchedule schedule;
    int slowTicks = 0;
    // Takes 5 at a period of 1, so it is due again whenever it ends. Four of its ticks bring the
    // clock to 21, past the 20 of the slow timer, which must get one of the turns left.
    CCommand greedy([&] { clock.Advance(5); });
    CCommand slow([&] { ++slowTicks; });
    schedule.Add(1, greedy);
    schedule.Add(20, slow);
    clock.Advance(1);

    for (int turn = 0; turn < 8; ++turn)
    {
        schedule.RunNext();
    }

    EXPECT_EQ(slowTicks, 1);
}

} // namespace
} // namespace Nuvrel::System
