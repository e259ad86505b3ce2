#pragma once

#include "foundation/threads/CommandThread.h"
#include "foundation/threads/ThreadInvoker.h"
#include "foundation/threads/TimerProvider.h"
#include "foundation/threads/TimerSerializer.h"

#include <memory>

namespace Nuvrel::System
{

/// A worker thread that runs posted commands and timers, taking turns between them, and sleeps when it has neither.
///
/// Any thread may post commands and add or remove timers, also while the loop is stopped: they wait for its next start.
/// Start and Stop are for the loop's owner, and for the commands that it runs.
class CMessageLoop : public IThreadInvoker, public ITimerProvider
{
public:
    /// The loop has no thread until it is started.
    CMessageLoop();

    /// Stops the loop and discards what is still queued. The loop's own thread may do this too.
    ~CMessageLoop() override;

    /// Returns once the thread runs. False if it could not be created.
    bool Start();

    /// Ends the thread after its present command, and waits for that unless called on the thread itself.
    void Stop();

    /// Stop without the waiting.
    void StopAsync();

    /// Whether the caller is running on the loop.
    bool IsCurrentThread() const;

    /// False if the loop is destroyed before it comes to the command.
    bool Invoke(Core::CAnyCommand command) override;
    bool InvokeAsync(Core::CAnyCommand command) override;

    using ITimerProvider::AddTimer;
    using ITimerProvider::RemoveTimer;

    /// A command has one timer: adding it again restarts it with the new period. Lateness is never caught up.
    void AddTimer(int periodMs, Core::ICommand& command) override;

    /// Waits for a tick of this timer that is under way, so the command may be destroyed as soon as this returns.
    void RemoveTimer(Core::ICommand& command) override;

    /// Puts any number of timers on a single one of the loop. While the loop runs, use it on the loop's thread only.
    CTimerSerializer& GetTimerSerializer() { return timerSerializer; }

private:
    struct State;

    const std::shared_ptr<State> state; // Shared with the thread, which outlives a loop that it destroys.
    CCommandThread thread;
    CTimerSerializer timerSerializer;
};

} // namespace Nuvrel::System
