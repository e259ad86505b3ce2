#pragma once

#include "foundation/threads/CommandQueue.h"
#include "foundation/threads/ThreadInvoker.h"
#include "foundation/threads/TimerProvider.h"
#include "foundation/values/RefreshTime.h"

#include <atomic>

namespace Nuvrel::System
{

/// Collects asynchronous invocations and runs them in one batch at each tick of a timer.
///
/// Any thread may invoke; the other operations belong to the thread of the timer, which should be that of the target.
/// A queued command may stop or flush the serializer, but not destroy it.
class CThreadInvokerSerializer final : public IThreadInvoker, public Core::ICommand, public virtual Core::IRefreshTime
{
public:
    /// The invoker and the provider must outlive the serializer, which starts stopped.
    CThreadInvokerSerializer(IThreadInvoker& invoker, ITimerProvider& provider, int periodMs);

    /// Stops and flushes.
    ~CThreadInvokerSerializer() override;

    /// Goes straight to the target.
    bool Invoke(Core::CAnyCommand command) override;

    /// Queues the command for the next batch, also while the serializer is stopped.
    bool InvokeAsync(Core::CAnyCommand command) override;

    void Start();

    /// Also ends a running batch, after its present command. The rest stays queued.
    void Stop();

    /// Discards the queued commands without running them.
    void Flush();

    /// The tick: runs the queued commands, and those that are queued meanwhile.
    void Execute() override;

    void SetRefreshTime(int milliseconds) override;
    int GetRefreshTime() const override { return refreshTimeMs; }

private:
    IThreadInvoker& target;
    ITimerProvider& timers;
    int refreshTimeMs;
    std::atomic<bool> started{false};
    CCriticalSection batchLock;
    CCommandQueue queue;
    CScopedTimer timer;
};

} // namespace Nuvrel::System
