#include "foundation/threads/MessageLoop.h"

#include "foundation/threads/CommandQueue.h"
#include "foundation/threads/TimerSchedule.h"

#include <atomic>

namespace Nuvrel::System
{
namespace
{

/// What became of a command that another thread is waiting for.
struct Outcome
{
    CEvent settled;
    bool ran = false;
};

/// Releases the waiting thread when it is deleted, so that discarding the command cannot leave that thread hanging.
class CAwaitedCommand final : public Core::ICommand
{
public:
    CAwaitedCommand(Core::CAnyCommand awaited, Outcome& result) : command(std::move(awaited)), outcome(result) {}

    ~CAwaitedCommand() override
    {
        command.Reset();
        outcome.settled.Set();
    }

    void Execute() override
    {
        command->Execute();
        outcome.ran = true;
    }

private:
    Core::CAnyCommand command;
    Outcome& outcome;
};

} // namespace

struct CMessageLoop::State
{
    /// The body of the thread, which keeps the state alive by taking its own reference.
    static void Run(std::shared_ptr<State> self)
    {
        self->threadId = CThread::GetCallingThreadId();
        self->started.Set();
        while (self->running)
        {
            self->WorkOrSleep();
        }
        self->threadId = 0;
    }

    void WorkOrSleep()
    {
        const bool ranCommand = queue.RunNext();
        const bool ranTimer = running && timers.RunNext();
        if (!ranCommand && !ranTimer)
        {
            wake.Wait(timers.GetWaitTime());
        }
    }

    CCommandQueue queue;
    CTimerSchedule timers;
    CWaitableEvent wake;
    CWaitableEvent started;
    std::atomic<bool> running{false};
    std::atomic<ThreadId> threadId{0}; // Cleared at the end, since the number may then go to another thread.
};

CMessageLoop::CMessageLoop()
    : state(std::make_shared<State>()), thread([this] { State::Run(state); }, false), timerSerializer(*this)
{
}

CMessageLoop::~CMessageLoop()
{
    Stop();
    state->queue.Clear();
}

bool CMessageLoop::Start()
{
    if (state->running || IsCurrentThread())
    {
        state->running = true;
        return true;
    }

    thread.Wait(); // One that was stopped without waiting may still be busy.
    state->running = true;
    if (!thread.Start())
    {
        state->running = false;
        return false;
    }
    return state->started.Wait();
}

void CMessageLoop::Stop()
{
    StopAsync();
    if (!IsCurrentThread())
    {
        thread.Wait();
    }
}

void CMessageLoop::StopAsync()
{
    state->running = false;
    state->wake.Set();
}

bool CMessageLoop::IsCurrentThread() const
{
    return state->threadId == CThread::GetCallingThreadId();
}

bool CMessageLoop::Invoke(Core::CAnyCommand command)
{
    if (!command)
    {
        return false;
    }
    if (IsCurrentThread())
    {
        command->Execute();
        command.Reset();
        return true;
    }

    Outcome outcome;
    InvokeAsync(std::make_unique<CAwaitedCommand>(std::move(command), outcome));
    outcome.settled.Wait();
    return outcome.ran;
}

bool CMessageLoop::InvokeAsync(Core::CAnyCommand command)
{
    if (!command)
    {
        return false;
    }
    const auto keptAlive = state; // The command may destroy the loop the moment it is queued.
    keptAlive->queue.Push(std::move(command));
    keptAlive->wake.Set();
    return true;
}

void CMessageLoop::AddTimer(int periodMs, Core::ICommand& command)
{
    state->timers.Add(periodMs, command);
    state->wake.Set();
}

void CMessageLoop::RemoveTimer(Core::ICommand& command)
{
    state->timers.Remove(command);
}

} // namespace Nuvrel::System
