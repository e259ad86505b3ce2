#pragma once

#include "foundation/system/Event.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace Nuvrel::System
{

/// Identifies a thread while it runs; the platform may use the number again afterwards. 0 is no thread.
using ThreadId = std::uint32_t;

/// A thread that runs one function.
///
/// Destroying the object neither stops the thread nor waits for it: its owner must do that first, and never while the
/// library is being unloaded.
class CThread
{
public:
    /// Its result becomes the exit code of the thread.
    using Routine = bool (*)(void* argument);

    CThread(Routine threadRoutine, void* routineArgument, bool startNow);
    virtual ~CThread();

    /// Runs the routine on a new thread, letting go of any earlier one. False if no thread could be created.
    bool Start();

    /// Kills the thread wherever it is, leaving its locks taken. A last resort.
    void Terminate();

    /// Waits for the thread to end. True if it has ended, or was never started.
    bool Wait(int milliseconds = NoTimeOut);

    /// 0 before the first start. The thread itself can rely on it from its first instruction.
    ThreadId GetThreadId() const { return id; }
    bool IsCurrentThread() const { return id != 0 && id == GetCallingThreadId(); }

    static ThreadId GetCallingThreadId();

    /// Holds every address that the calling thread's stack has taken so far: the lowest included, the highest not.
    /// Empty where the system does not tell.
    struct CStackRange
    {
        std::uintptr_t lowest = 0;
        std::uintptr_t highest = 0;
    };
    static CStackRange GetCallingThreadStack();

    static bool IsSameThread(ThreadId first, ThreadId second) { return first == second; }

    /// Waits for a thread that is known only by its number. Prefer Wait, which cannot mistake a newer thread for it.
    static void JoinThread(ThreadId thread);

    /// Sets one of seven priorities: 0 is idle, 0.5 normal, and only 1 or more is time-critical. False on failure.
    static bool SetPriority(ThreadId thread, float priority);

private:
    static constexpr int priorityCount = 7;

    static int GetPriorityStep(float priority)
    {
        constexpr int highest = priorityCount - 1;
        if (priority >= 1.0f)
        {
            return highest;
        }
        return priority > 0.0f ? static_cast<int>(priority * highest) : 0;
    }

    struct Native;

    const Routine routine;
    void* const argument;
    std::atomic<ThreadId> id{0};
    std::shared_ptr<Native> native;
};

} // namespace Nuvrel::System
