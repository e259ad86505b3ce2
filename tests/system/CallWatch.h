#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace SystemTesting
{

/// Times the calls that the threads of a host make into the plug-in, and watches for those that do not return.
///
/// Each thread times its calls through a `CThreadCalls` of its own. A call that takes longer than the limit is an
/// overrun, kept with the names of its thread and of the call. One that is still running past the limit is reported
/// at once by the watchdog, which then runs the rescue, once, on a thread of its own, to free whatever holds it; if
/// the call is still running long after that, the watchdog prints what every thread is doing and ends the process, so
/// that a deadlock fails with its name rather than leaving the whole run to wait for ever.
class CCallWatch
{
public:
    using Clock = std::chrono::steady_clock;

    /// Whether a call must return within the limit. A streaming call may rightly wait for a paused renderer.
    enum class Limit
    {
        Applies,
        Exempt,
    };

    /// `context` is printed with every report, so that the run can be repeated (a seed, say).
    CCallWatch(Clock::duration limit, std::string context);
    CCallWatch(const CCallWatch&) = delete;
    CCallWatch& operator=(const CCallWatch&) = delete;
    /// Every `CThreadCalls` must be gone by then.
    ~CCallWatch();

    /// Starts the watchdog.
    void Watch(std::function<void()> rescue);

    /// True once any call has overrun, whether or not it has returned since.
    bool HasOverrun() const { return overrun; }

    /// One line for each call that overran, with its thread and how long it took, and before them all what every
    /// thread was doing when the watchdog saw the first overrun.
    std::vector<std::string> GetOverruns() const;

    long long GetCallCount() const;

    /// A table of the calls by kind: how many, and the longest, with its thread.
    std::string DescribeFigures() const;

    /// The calls of one thread. Only that thread uses it.
    class CThreadCalls
    {
    public:
        CThreadCalls(CCallWatch& watch, std::string name);
        CThreadCalls(const CThreadCalls&) = delete;
        CThreadCalls& operator=(const CThreadCalls&) = delete;
        ~CThreadCalls();

        /// Makes the call, timed under the name, which must be a literal. Gives what the call gives.
        template <class Call>
        decltype(auto) Time(const char* call, Call&& body, Limit limit = Limit::Applies)
        {
            Begin(call, limit);
            const struct Ending
            {
                CThreadCalls& calls;
                ~Ending() { calls.End(); }
            } ending{*this};
            return body();
        }

        /// Notes a share of a call that the caller timed itself, under a limit of its own: the time that a streaming
        /// call spent in the plug-in, say, apart from the time that a paused renderer held it.
        void Note(const char* share, Clock::duration taken, Clock::duration shareLimit);

    private:
        friend class CCallWatch;

        void Begin(const char* call, Limit limit);
        void End();

        CCallWatch& watch;
        const std::string name;
        std::atomic<const char*> current{nullptr};
        std::atomic<Clock::rep> started{0};
        std::atomic<bool> limited{false};
        std::atomic<bool> reported{false}; // The watchdog has seen the current call overrun.
    };

private:
    struct Figure
    {
        long long count = 0;
        Clock::duration longest{};
        std::string longestThread;
    };

    /// Without a limit, the call may take as long as it takes.
    void Record(const CThreadCalls& thread, const char* call, Clock::duration taken,
                std::optional<Clock::duration> callLimit);
    void Patrol(std::stop_token stop);
    [[noreturn]] void GiveUp(const std::string& reason);
    std::string DescribeRunning() const;

    const Clock::duration limit;
    const std::string context;
    const Clock::time_point begun = Clock::now();
    mutable std::mutex mutex;
    std::vector<CThreadCalls*> threads;
    std::map<std::string, Figure> figures;
    std::vector<std::string> overruns;
    std::atomic<bool> overrun{false};
    std::function<void()> rescue;
    std::atomic<bool> rescueDone{false};
    std::thread rescuer;
    std::jthread watchdog; // Last, so that it stops before the rest goes.
};

/// Makes the call, timed by `calls` when there are any.
template <class Call>
decltype(auto) TimeCall(CCallWatch::CThreadCalls* calls, const char* call, Call&& body)
{
    return calls ? calls->Time(call, std::forward<Call>(body)) : body();
}

} // namespace SystemTesting
