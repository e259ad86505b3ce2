/*
 * Runs the tests under a watchdog thread that ends the whole process when a test overruns its
 * deadline. The listener starts a thread for each test, which sleeps until the deadline, and the
 * end of the test wakes and joins it. AllowTestTime moves the deadline while the test runs. The
 * threads share `finished`, `started` and `deadline` under one mutex.
 */
#include "support/TimeLimit.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds timeLimit{120};

/// Ends the program when a test hangs, on a deadlock or an unanswered dialog, and says which test it was.
class CWatchdog final : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo& test) override
    {
        {
            const std::lock_guard guard(mutex);
            finished = false;
            started = Clock::now();
            deadline = started + timeLimit;
        }
        // Starts only after the state is reset, or the watcher could see `finished` still set by
        // the previous test.
        watcher = std::thread([this, &test] { Watch(test); });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        {
            const std::lock_guard guard(mutex);
            finished = true;
        }
        changed.notify_one();
        // The lock is released by now, as the watcher needs it to leave its wait.
        watcher.join();
    }

    void Allow(std::chrono::seconds limit)
    {
        {
            const std::lock_guard guard(mutex);
            deadline = started + limit;
        }
        changed.notify_one();
    }

private:
    void Watch(const testing::TestInfo& test)
    {
        std::unique_lock guard(mutex);
        for (Clock::time_point until = deadline; !finished; until = deadline)
        {
            // True means that the test finished or the deadline moved, so the loop reads both
            // again. Allowing 300 s when 5 s have passed leaves a wait of 295 s.
            if (changed.wait_until(guard, until, [&] { return finished || deadline != until; }))
                continue;

            std::printf("[ TIME OUT ] %s.%s\n", test.test_suite_name(), test.name());
            std::fflush(stdout);
            // Runs no destructors or exit handlers, which could block on the hung test, hence the
            // flush by hand.
            std::_Exit(EXIT_FAILURE);
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    Clock::time_point started;
    Clock::time_point deadline;
    std::thread watcher;
};

CWatchdog* watchdog = nullptr;

} // namespace

void Nuvrel::Testing::AllowTestTime(std::chrono::seconds limit)
{
    watchdog->Allow(limit);
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes it.
    watchdog = new CWatchdog;
    testing::UnitTest::GetInstance()->listeners().Append(watchdog);
    return RUN_ALL_TESTS();
}
