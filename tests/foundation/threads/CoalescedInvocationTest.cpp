/*
 * Exercises an invocation that merges many requests into one queued run, with an invoker and
 * timers that move only when the test tells them to. Request queues a run if none is pending, and
 * a run takes the request back before it calls the command. With a timer provider, each run is
 * followed by a rest, in which requests wait for the next tick.
 */
#include "foundation/threads/CoalescedInvocation.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Nuvrel::System
{
namespace
{

TEST(CoalescedInvocation, RequestsFromManyThreadsQueueOneRunWhichSeesTheLastChange)
{
    Testing::CManualInvoker invoker;
    std::atomic<int> value{0};
    int seen = -1;
    int runs = 0;
    CCoalescedInvocation invocation(invoker, [&] {
        ++runs;
        seen = value;
    });

    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread)
    {
        threads.emplace_back([&] {
            for (int change = 0; change < 1000; ++change)
            {
                // The value changes before the request, so the run that serves the request sees
                // it. A request merged into a pending run still reports success.
                ++value;
                EXPECT_TRUE(invocation.Request());
            }
        });
    }
    // Destroying the threads joins them, so all 4 x 1000 changes are made before the run.
    threads.clear();
    EXPECT_EQ(invoker.GetPendingCount(), 1);
    EXPECT_EQ(invoker.RunPending(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, 4000);

    invocation.Request();
    EXPECT_EQ(invoker.RunPending(), 1) << "a run takes back the request, so the next one queues again";
}

TEST(CoalescedInvocation, ARequestMadeDuringARunQueuesTheNext)
{
    Testing::CManualInvoker invoker;
    int runs = 0;
    CCoalescedInvocation* self = nullptr;
    CCoalescedInvocation invocation(invoker, [&] {
        if (++runs == 1)
            self->Request();
    });
    self = &invocation;

    invocation.Request();
    // RunPending also takes what is queued while it runs, so it counts both runs.
    EXPECT_EQ(invoker.RunPending(), 2);
    EXPECT_EQ(runs, 2);
}

TEST(CoalescedInvocation, AfterTheInvokerHasDroppedItsQueueAForgottenRunIsQueuedAgain)
{
    Testing::CManualInvoker invoker;
    int runs = 0;
    CCoalescedInvocation invocation(invoker, [&] { ++runs; });
    invocation.Request();
    invocation.Request();
    EXPECT_EQ(invoker.GetPendingCount(), 1);

    // The invoker still holds the first run, but the invocation no longer counts on it and queues
    // another. Without this call the request would be merged into a run that may never come.
    invocation.Forget();
    invocation.Request();
    EXPECT_EQ(invoker.GetPendingCount(), 2);
}

TEST(CoalescedInvocation, WithRestsARequestAfterARunWaitsForATickInsteadOfTheQueue)
{
    Testing::CManualInvoker invoker;
    Testing::CManualTimerProvider timers;
    int runs = 0;
    CCoalescedInvocation invocation(invoker, timers, 10, [&] { ++runs; });

    // Quiet, a request is queued at once.
    EXPECT_TRUE(invocation.Request());
    EXPECT_EQ(invoker.RunPending(), 1);
    EXPECT_EQ(timers.GetTimerCount(), 1) << "the run rests";

    // A stream of requests is then served by the ticks, one run each, and the queue stays free for others.
    for (int tick = 0; tick < 3; ++tick)
    {
        EXPECT_TRUE(invocation.Request());
        EXPECT_TRUE(invocation.Request());
        EXPECT_EQ(invoker.GetPendingCount(), 0);
        timers.Advance(10);
        // The run from the queue was the first, so tick 0 brings the second.
        EXPECT_EQ(runs, 2 + tick);
    }

    // A rest without a request ends the rests, and the queue serves the next request again.
    timers.Advance(10);
    EXPECT_EQ(timers.GetTimerCount(), 0);
    EXPECT_EQ(runs, 4);
    invocation.Request();
    EXPECT_EQ(invoker.RunPending(), 1);
    EXPECT_EQ(runs, 5);

    // Forgetting ends a rest, with what it held.
    invocation.Request();
    // The request before this was held by the rest after the last run. It goes with the timer, and
    // the next one takes the queue again.
    invocation.Forget();
    EXPECT_EQ(timers.GetTimerCount(), 0);
    invocation.Request();
    EXPECT_EQ(invoker.GetPendingCount(), 1);
}

TEST(CoalescedInvocation, WithRestsTheLastOfRequestsFromAnotherThreadIsAlwaysRun)
{
    Testing::CManualInvoker invoker;
    Testing::CManualTimerProvider timers;
    std::atomic<int> value{0};
    int seen = -1;
    CCoalescedInvocation invocation(invoker, timers, 10, [&] { seen = value; });

    std::atomic<bool> done{false};
    std::jthread changer([&] {
        for (int change = 0; change < 100000; ++change)
        {
            ++value;
            invocation.Request();
        }
        done = true;
    });
    while (!done)
    {
        invoker.RunPending();
        timers.Advance(10);
    }
    changer.join();
    // The last request is either in the queue or held by a rest, so one pass over both must serve
    // it.
    invoker.RunPending();
    timers.Advance(10);
    EXPECT_EQ(seen, 100000);
}

} // namespace
} // namespace Nuvrel::System
