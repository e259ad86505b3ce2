#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace
{

constexpr std::chrono::seconds timeLimit{120};

/// Ends the program when a test hangs, on a deadlock or an unanswered dialog, and says which test it was.
class CWatchdog final : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo& test) override
    {
        finished = false;
        watcher = std::thread([this, &test] { Watch(test); });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        {
            const std::lock_guard guard(mutex);
            finished = true;
        }
        ended.notify_one();
        watcher.join();
    }

private:
    void Watch(const testing::TestInfo& test)
    {
        std::unique_lock guard(mutex);
        if (ended.wait_for(guard, timeLimit, [this] { return finished; }))
            return;

        std::printf("[ TIME OUT ] %s.%s\n", test.test_suite_name(), test.name());
        std::fflush(stdout);
        std::_Exit(EXIT_FAILURE);
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::thread watcher;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CWatchdog);
    return RUN_ALL_TESTS();
}
