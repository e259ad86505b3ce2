/*
 * Checks that PrepareThreadStorage calls the function of a registered site once in each thread,
 * counted by an atomic that the site raises.
 */
#include "foundation/threads/ThreadStorage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Nuvrel::Threads
{
namespace
{

thread_local int variable = 0;
std::atomic<int> touches{0};
// Returns the address of the calling thread's own copy, so each thread has to make the call for
// itself.
const CThreadStorageSite variableSite([]() -> const void* {
    ++touches;
    return &variable;
});

TEST(ThreadStorage, IsMadeOnceForEachThreadBeforeItsFirstUse)
{
    for (int thread = 0; thread < 3; ++thread)
    {
        // Each thread is joined before the next starts, so no other one raises the count between
        // two checks.
        std::thread([] {
            const int before = touches;
            EXPECT_TRUE(PrepareThreadStorage());
            EXPECT_EQ(touches, before + 1) << "A thread new to the library makes its storage";
            EXPECT_TRUE(PrepareThreadStorage());
            EXPECT_EQ(touches, before + 1) << "A thread that is ready only looks";
            EXPECT_EQ(variable, 0);
        }).join();
    }
}

} // namespace
} // namespace Nuvrel::Threads
