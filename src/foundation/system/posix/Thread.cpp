/*
 * Runs the routine on a detached thread and reports its state through two events. Start blocks
 * until the new thread has stored its handle and number, so both are there when it returns. Wait
 * watches the second event, which is set when the routine ends or is cancelled.
 */
#include "foundation/system/Thread.h"

#include <array>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Nuvrel::System
{

/// Shared with the thread, which is detached: unlike a join, waiting for an event can time out and be repeated.
struct CThread::Native
{
    pthread_t thread{};
    CEvent started;
    CEvent ended;
};

CThread::CThread(Routine threadRoutine, void* routineArgument, bool startNow)
    : routine(threadRoutine), argument(routineArgument)
{
    if (startNow)
    {
        Start();
    }
}

CThread::~CThread() = default;

bool CThread::Start()
{
    const auto state = std::make_shared<Native>();
    // Copies what the routine needs, so that after `started` is set nothing here touches the
    // object, which may be destroyed while the thread runs.
    const auto run = [this, state, function = routine, parameter = argument] {
        state->thread = pthread_self();
        native = state;
        id = GetCallingThreadId();
        state->started.Set();

        // A scope guard, because cancellation unwinds the stack.
        const auto announce = [](CEvent* ended) { ended->Set(); };
        const std::unique_ptr<CEvent, decltype(announce)> guard(&state->ended, announce);
        if (function)
        {
            function(parameter);
        }
    };

    try
    {
        std::thread(run).detach();
    }
    catch (const std::system_error&)
    {
        return false;
    }
    return state->started.Wait();
}

void CThread::Terminate()
{
    // True also for a thread that was never started, so `native` is not null below.
    if (!Wait(0))
    {
        pthread_cancel(native->thread);
    }
}

bool CThread::Wait(int milliseconds)
{
    return !native || native->ended.WaitForSignal(milliseconds);
}

ThreadId CThread::GetCallingThreadId()
{
    return static_cast<ThreadId>(gettid());
}

CThread::CStackRange CThread::GetCallingThreadStack()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return {};
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known)
        return {};
    const auto start = reinterpret_cast<std::uintptr_t>(lowest);
    return {start, start + size};
}

void CThread::JoinThread(ThreadId thread)
{
    // Signal 0 delivers nothing and only asks whether the thread still exists in this process.
    while (tgkill(getpid(), static_cast<pid_t>(thread), 0) == 0)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool CThread::SetPriority(ThreadId thread, float priority)
{
    static constexpr std::array<int, priorityCount> niceness{19, 10, 5, 0, -5, -10, -20};
    // 0 would mean the calling thread. A priority of 0.5 gives step 3 and niceness 0; 0.9 gives
    // step 5 and -10.
    return thread != 0 && setpriority(PRIO_PROCESS, thread, niceness[GetPriorityStep(priority)]) == 0;
}

} // namespace Nuvrel::System
