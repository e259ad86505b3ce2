#pragma once

#include "foundation/events/MTEventProvider.h"
#include "foundation/threads/MessageLoop.h"
#include "foundation/threads/TimerWithThreadSynchronization.h"
#include "foundation/values/Enable.h"

#include <atomic>

namespace Nuvrel::System
{

/// Timers that are measured on a thread of their own and tick on the thread of an invoker.
///
/// They are steadier than window timers, which the platform serves only when it has nothing else to do.
/// CTimerWithThreadSynchronization says what happens when the invoker's thread falls behind.
class CThreadedTimer final : public ITimerProvider, public virtual Core::IEnable
{
public:
    /// The invoker must outlive the timer.
    CThreadedTimer(IThreadInvoker& invoker, bool enable);

    using ITimerProvider::AddTimer;
    using ITimerProvider::RemoveTimer;

    void AddTimer(int periodMs, Core::ICommand& command) override { timers.AddTimer(periodMs, command); }
    void RemoveTimer(Core::ICommand& command) override { timers.RemoveTimer(command); }

    /// Starts the thread, or stops it and waits for it. Timers stay registered meanwhile.
    void SetEnabled(bool enable) override;
    bool IsEnabled() const override { return enabled; }
    Core::IEventProvider& GetEnableChangedEventProvider() const override { return enableChanged; }

private:
    CMessageLoop loop;
    CTimerWithThreadSynchronization timers;
    std::atomic<bool> enabled{false};
    mutable CMTEventProvider enableChanged;
};

} // namespace Nuvrel::System
