#include "foundation/system/Thread.h"

#include "foundation/system/windows/Handle.h"

#include <array>

namespace Nuvrel::System
{
namespace
{

/// Owned by the new thread, which may outlive its CThread.
struct Launch
{
    CThread::Routine routine;
    void* argument;
};

DWORD WINAPI RunThread(void* parameter)
{
    const std::unique_ptr<Launch> launch(static_cast<Launch*>(parameter));
    return launch->routine && launch->routine(launch->argument) ? 1 : 0;
}

} // namespace

struct CThread::Native : CHandle
{
    using CHandle::CHandle;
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
    auto launch = std::make_unique<Launch>(routine, argument);
    DWORD newId = 0;
    // Suspended, so that the thread finds its number in place.
    const HANDLE handle = CreateThread(nullptr, 0, RunThread, launch.get(), CREATE_SUSPENDED, &newId);
    if (!handle)
    {
        return false;
    }
    static_cast<void>(launch.release());
    native = std::make_shared<Native>(handle);
    id = newId;
    ResumeThread(handle);
    return true;
}

void CThread::Terminate()
{
    if (native)
    {
        TerminateThread(native->Get(), 0);
    }
}

bool CThread::Wait(int milliseconds)
{
    return !native || native->Wait(milliseconds) == WAIT_OBJECT_0;
}

ThreadId CThread::GetCallingThreadId()
{
    return GetCurrentThreadId();
}

CThread::CStackRange CThread::GetCallingThreadStack()
{
    // All that the thread has reserved, of which it has committed only the top so far.
    ULONG_PTR lowest = 0;
    ULONG_PTR highest = 0;
    GetCurrentThreadStackLimits(&lowest, &highest);
    return {lowest, highest};
}

void CThread::JoinThread(ThreadId thread)
{
    if (const CHandle handle{OpenThread(SYNCHRONIZE, FALSE, thread)})
    {
        handle.Wait(NoTimeOut);
    }
}

bool CThread::SetPriority(ThreadId thread, float priority)
{
    static constexpr std::array<int, priorityCount> levels{
        THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,  THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
        THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_TIME_CRITICAL};

    const CHandle handle{OpenThread(THREAD_SET_INFORMATION, FALSE, thread)};
    return handle && SetThreadPriority(handle.Get(), levels[GetPriorityStep(priority)]);
}

} // namespace Nuvrel::System
