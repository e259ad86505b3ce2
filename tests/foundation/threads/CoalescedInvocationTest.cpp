#include "foundation/threads/CoalescedInvocation.h"
#include "support/foundation/ManualInvoker.h"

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
                ++value;
                EXPECT_TRUE(invocation.Request());
            }
        });
    }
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

    invocation.Forget();
    invocation.Request();
    EXPECT_EQ(invoker.GetPendingCount(), 2);
}

} // namespace
} // namespace Nuvrel::System
