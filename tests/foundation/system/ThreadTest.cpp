/*
 * Checks locking, events, thread lifetime and time measurement, mostly with real threads. Events
 * hold a thread at a known point while the test looks at its state, then let it go on, so these
 * checks do not depend on timing. Elapsed time is measured once against a clock moved by hand, for
 * exact values, and once against real time.
 */
#include "foundation/system/CriticalSection.h"
#include "foundation/system/PreciseCPUWatch.h"
#include "foundation/threads/CommandThread.h"
#include "support/foundation/ManualClock.h"

#include <gmock/gmock.h>

namespace Nuvrel::System
{
namespace
{

// Tries the lock on a second thread, because a reentrant section would let its present owner in
// again. Wait() finishes that thread before `taken` is read, and the temporary lock is gone by
// then.
bool IsFreeForAnotherThread(CCriticalSection& section)
{
    bool taken = false;
    CCommandThread([&] { taken = static_cast<bool>(CAutoTryLock(section)); }, true).Wait();
    return taken;
}

TEST(CriticalSection, IsReentrantAndExcludesOtherThreads)
{
    CCriticalSection section;
    {
        const Core::CAutoLock outer(section);
        EXPECT_TRUE(CAutoTryLock(section));
        EXPECT_FALSE(IsFreeForAnotherThread(section));
    }
    EXPECT_TRUE(IsFreeForAnotherThread(section));
}

TEST(WaitableEvents, OnlyTheManualOneStaysSignalled)
{
    CEvent manual(true);
    EXPECT_TRUE(manual.WaitForSignal(0));
    // A negative time-out on a signalled event succeeds just as zero does.
    EXPECT_TRUE(manual.WaitForSignal(-5));
    manual.Reset();
    EXPECT_FALSE(manual.WaitForSignal(1));

    CWaitableEvent automatic;
    automatic.Set();
    EXPECT_TRUE(automatic.WaitForSignal(0));
    // The wait before this one used up the signal.
    EXPECT_FALSE(automatic.WaitForSignal(0));
    EXPECT_TRUE(automatic.Wait(0)) << "A time-out is not a failure";
}

TEST(Thread, KnowsItselfAndCanBeAwaitedAndRestarted)
{
    CWaitableEvent mayEnd;
    int runsOnItself = 0;
    CCommandThread thread(
        [&] {
            runsOnItself += thread.IsCurrentThread() ? 1 : 0;
            mayEnd.Wait();
        },
        false);
    // Created with false, the thread has not started: its number is 0 and waiting for it succeeds
    // at once.
    EXPECT_EQ(thread.GetThreadId(), 0u);
    EXPECT_TRUE(thread.Wait());

    for (int run = 1; run <= 2; ++run)
    {
        ASSERT_TRUE(thread.Start());
        EXPECT_FALSE(thread.IsCurrentThread());
        // The body is still held by mayEnd, so a wait of zero times out. The event resets itself
        // after releasing the first run, and thus holds the second one too.
        EXPECT_FALSE(thread.Wait(0));
        mayEnd.Set();
        EXPECT_TRUE(thread.Wait());
        EXPECT_EQ(runsOnItself, run);
    }
}

TEST(Thread, OutlivesItsObjectAndCanBeJoinedByNumber)
{
    // Static, because a lambda without captures can reach them and they outlast the thread object,
    // which is destroyed at the end of the statement that creates it.
    static CEvent mayEnd;
    static std::atomic<bool> ended;
    // Static state survives a repeated run of this test, so both are put back first.
    mayEnd.Reset();
    ended = false;
    const ThreadId id = CThread([](void*) { return ended = mayEnd.Wait(); }, nullptr, true).GetThreadId();

    mayEnd.Set();
    CThread::JoinThread(id);

    EXPECT_TRUE(ended);
}

TEST(PreciseCPUWatch, MeasuresFromStartToStop)
{
    Testing::CManualClock clock;
    CPreciseCPUWatch watch;
    clock.Advance(5);
    EXPECT_EQ(watch.GetElapsed(), 0);

    watch.Start();
    clock.Advance(250);
    // 250 milliseconds are a quarter of a second, and the frequency is ticks per second.
    EXPECT_EQ(watch.GetElapsed(), watch.GetFrequency() / 4);

    watch.Stop();
    clock.Advance(100);
    EXPECT_DOUBLE_EQ(watch.GetElapsedMilliseconds(), 250.0);

    watch.Start();
    clock.Advance(-1);
    // A clock that steps backwards yields 0, not a negative time.
    EXPECT_EQ(watch.GetElapsed(), 0);
}

TEST(PreciseCPUWatch, FollowsRealTime)
{
    CPreciseCPUWatch watch;
    watch.Start();
    CEvent().Wait(40);
    // Half the wait is enough to pass, which leaves slack for coarse timers. There is no upper
    // bound, since a busy machine may wait far longer.
    EXPECT_GT(watch.GetElapsedMilliseconds(), 20.0);
}

} // namespace
} // namespace Nuvrel::System
