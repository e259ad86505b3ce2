/*
 * Times calls made by several threads and catches those that hang. Each `CThreadCalls` publishes
 * its running call in atomics and, when the call ends, hands the duration to `Record`, which keeps
 * totals and overruns under the watch's mutex. Meanwhile `Patrol` reads those atomics from the
 * watchdog thread, reports calls past the limit, starts the rescue and, as a last resort, ends the
 * process through `GiveUp`. The mutex also guards the list of threads and is not recursive, so
 * `GiveUp` and `DescribeRunning` must be called without it.
 */
#include "CallWatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace SystemTesting
{
namespace
{

using namespace std::chrono_literals;

constexpr auto patrolPeriod = 20ms;

/// How long past the limit a call may go on before the watchdog gives up on the rescue.
constexpr auto patienceBeyondLimit = 20s;

/// How long a call exempt from the limit may take. A paused renderer holds a block for as long as the host keeps
/// the graph paused, which in these tests is never more than a second or two.
constexpr auto patienceWithoutLimit = 60s;

double Milliseconds(CCallWatch::Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string Format(const char* format, auto... values)
{
    // Longer text is cut to 511 characters and a terminator. The values pass through C varargs,
    // hence the `c_str()` at the callers.
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

CCallWatch::CCallWatch(Clock::duration limit, std::string context) : limit(limit), context(std::move(context)) {}

CCallWatch::~CCallWatch()
{
    // Assigning an empty jthread requests a stop and joins, so from here on no patrol can start
    // `rescuer` while it is examined below.
    watchdog = {};
    // `std::thread` has no timed join, so `rescueDone` is polled; a rescue that hangs ends the
    // process instead of blocking the join.
    for (const auto end = Clock::now() + patienceBeyondLimit; rescuer.joinable() && !rescueDone;)
    {
        if (Clock::now() > end)
            GiveUp("the rescue itself does not return");
        std::this_thread::sleep_for(patrolPeriod);
    }
    if (rescuer.joinable())
        rescuer.join();
}

void CCallWatch::Watch(std::function<void()> rescueCall)
{
    // Must be set before the watchdog starts, because `Patrol` reads it without the mutex.
    rescue = std::move(rescueCall);
    watchdog = std::jthread([this](std::stop_token stop) { Patrol(stop); });
}

std::vector<std::string> CCallWatch::GetOverruns() const
{
    const std::lock_guard guard(mutex);
    return overruns;
}

long long CCallWatch::GetCallCount() const
{
    const std::lock_guard guard(mutex);
    long long count = 0;
    for (const auto& [call, figure] : figures)
        count += figure.count;
    return count;
}

std::string CCallWatch::DescribeFigures() const
{
    const std::lock_guard guard(mutex);
    std::string table;
    for (const auto& [call, figure] : figures)
    {
        table += Format("  %-48s %8lld calls, the longest %9.2f ms (%s thread)\n", call.c_str(), figure.count,
                        Milliseconds(figure.longest), figure.longestThread.c_str());
    }
    return table;
}

void CCallWatch::Record(const CThreadCalls& thread, const char* call, Clock::duration taken,
                        std::optional<Clock::duration> callLimit)
{
    const std::lock_guard guard(mutex);
    Figure& figure = figures[call];
    ++figure.count;
    // On a tie the earlier thread keeps the record.
    if (taken > figure.longest)
    {
        figure.longest = taken;
        figure.longestThread = thread.name;
    }
    // Exempt calls arrive without a limit: they count in the figures but never as overruns. Taking
    // exactly the limit is still within it.
    if (callLimit && taken > *callLimit)
    {
        overruns.push_back(Format("the %s thread's %s took %.0f ms, ending %.1f s into the run (%s)",
                                  thread.name.c_str(), call, Milliseconds(taken),
                                  Milliseconds(Clock::now() - begun) / 1000, context.c_str()));
        overrun = true;
    }
}

void CCallWatch::Patrol(std::stop_token stop)
{
    while (!stop.stop_requested())
    {
        std::vector<std::string> fresh;
        std::string hopeless;
        {
            // Held for the whole scan, so that no `CThreadCalls` can be destroyed while its
            // pointer is in use.
            const std::lock_guard guard(mutex);
            const auto now = Clock::now();
            for (CThreadCalls* thread : threads)
            {
                const char* call = thread->current;
                if (!call)
                    continue;
                const auto running = now - Clock::time_point(Clock::duration(thread->started));
                const bool limited = thread->limited;
                // The exchange lets each call be reported once, however many patrols find it
                // running; `Begin` rearms it.
                if (limited && running > limit && !thread->reported.exchange(true))
                {
                    fresh.push_back(Format("the %s thread's %s has not returned after %.0f ms, %.1f s into the run",
                                           thread->name.c_str(), call, Milliseconds(running),
                                           Milliseconds(now - begun) / 1000));
                }
                // With a limit of 500 ms, a limited call is given up after 20.5 s and an exempt
                // one after 60 s.
                if (running > (limited ? limit + patienceBeyondLimit : patienceWithoutLimit))
                    hopeless = Format("the %s thread's %s has not returned", thread->name.c_str(), call);
            }
        }
        for (const std::string& report : fresh)
            std::printf("[ OVERRUN  ] %s (%s)\n", report.c_str(), context.c_str());
        // Skipped if `Record` has already noted an overrun. Only this snapshot is stored here; a
        // call's own line comes from `Record` once it returns.
        if (!fresh.empty() && !overrun.exchange(true))
        {
            // What holds the first call up is most often another call, which may be the one that cannot return.
            const std::string running = DescribeRunning();
            std::printf("the calls running then:\n%s", running.c_str());
            const std::lock_guard guard(mutex);
            // Goes to the front because `Record` may have added lines since the flag was set.
            overruns.insert(overruns.begin(), "When the first call overran, the calls running were:\n" + running);
        }
        std::fflush(stdout);
        if (!fresh.empty())
        {
            // `rescuer` stays joinable until the destructor joins it, which limits the rescue to
            // one run.
            if (rescue && !rescuer.joinable())
            {
                rescuer = std::thread([this] {
                    rescue();
                    rescueDone = true;
                });
            }
        }
        if (!hopeless.empty())
            GiveUp(hopeless);
        std::this_thread::sleep_for(patrolPeriod);
    }
}

void CCallWatch::GiveUp(const std::string& reason)
{
    std::printf("[ DEADLOCK ] %s (%s); the calls still running:\n%s", reason.c_str(), context.c_str(),
                DescribeRunning().c_str());
    std::fflush(stdout);
    // Exits without running destructors or joining threads, which could block on the stuck call;
    // the output is therefore flushed first.
    std::_Exit(EXIT_FAILURE);
}

std::string CCallWatch::DescribeRunning() const
{
    const std::lock_guard guard(mutex);
    std::string list;
    for (const CThreadCalls* thread : threads)
    {
        if (const char* call = thread->current)
        {
            const auto running = Clock::now() - Clock::time_point(Clock::duration(thread->started));
            list += Format("  the %s thread: %s, for %.0f ms\n", thread->name.c_str(), call, Milliseconds(running));
        }
    }
    return list;
}

CCallWatch::CThreadCalls::CThreadCalls(CCallWatch& watch, std::string name) : watch(watch), name(std::move(name))
{
    const std::lock_guard guard(watch.mutex);
    watch.threads.push_back(this);
}

CCallWatch::CThreadCalls::~CThreadCalls()
{
    const std::lock_guard guard(watch.mutex);
    std::erase(watch.threads, this);
}

void CCallWatch::CThreadCalls::Begin(const char* call, Limit limit)
{
    reported = false;
    limited = limit == Limit::Applies;
    started = Clock::now().time_since_epoch().count();
    // Stored last: a watchdog that sees this name also sees the start, limit and cleared report
    // flag written before it.
    current = call;
}

void CCallWatch::CThreadCalls::End()
{
    const char* call = current.exchange(nullptr);
    // Measured before `Record`, so waiting for the mutex is not charged to the call.
    const auto taken = Clock::now() - Clock::time_point(Clock::duration(started));
    watch.Record(*this, call, taken, limited ? std::optional(watch.limit) : std::nullopt);
}

void CCallWatch::CThreadCalls::Note(const char* share, Clock::duration taken, Clock::duration shareLimit)
{
    // Leaves `current` alone, so the watchdog never sees a share; it is judged only here, against
    // its own limit.
    watch.Record(*this, share, taken, shareLimit);
}

} // namespace SystemTesting
