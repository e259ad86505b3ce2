#include "foundation/threads/TimerWithThreadSynchronization.h"

#include <atomic>

namespace Nuvrel::System
{

/// Carries the ticks of one timer over to the invoker's thread.
class CTimerWithThreadSynchronization::CThreadSyncCommandAdapter final
    : public Core::ICommand,
      public std::enable_shared_from_this<CThreadSyncCommandAdapter>
{
public:
    CThreadSyncCommandAdapter(IThreadInvoker& target, Core::ICommand& tick) : invoker(target), command(&tick) {}

    void Start(ITimerProvider& provider, int periodMs)
    {
        timer.Stop();
        timer = CScopedTimer(provider, periodMs, *this);
    }

    /// Once this returns, the command is not running on another thread and will not run again.
    void Stop()
    {
        timer.Stop();
        const Core::CAutoLock guard(deliveryLock);
        command = nullptr;
    }

    /// The tick of the base timer.
    void Execute() override
    {
        if (undelivered.exchange(true) && droppedInARow < mostDroppedInARow)
        {
            ++droppedInARow;
            return;
        }
        droppedInARow = 0;
        invoker.InvokeAsync([posted = weak_from_this()] {
            if (const auto adapter = posted.lock())
            {
                adapter->Deliver();
            }
        });
    }

private:
    // Not every tick is dropped, or a posted one that got lost would silence the timer for ever.
    static constexpr int mostDroppedInARow = 16;

    void Deliver()
    {
        undelivered = false;
        const Core::CAutoLock guard(deliveryLock);
        if (command)
        {
            command->Execute();
        }
    }

    IThreadInvoker& invoker;
    CCriticalSection deliveryLock;
    Core::ICommand* command;
    std::atomic<bool> undelivered{false};
    int droppedInARow = 0; // Only the base timer's thread uses it.
    CScopedTimer timer;
};

CTimerWithThreadSynchronization::CTimerWithThreadSynchronization(ITimerProvider& provider, IThreadInvoker& target)
    : base(provider), invoker(target)
{
}

CTimerWithThreadSynchronization::~CTimerWithThreadSynchronization()
{
    for (const auto& [command, adapter] : adapters)
    {
        adapter->Stop();
    }
}

void CTimerWithThreadSynchronization::AddTimer(int periodMs, Core::ICommand& command)
{
    const Core::CAutoLock guard(lock);
    auto& adapter = adapters[&command];
    if (!adapter)
    {
        adapter = std::make_shared<CThreadSyncCommandAdapter>(invoker, command);
    }
    adapter->Start(base, periodMs);
}

void CTimerWithThreadSynchronization::RemoveTimer(Core::ICommand& command)
{
    if (const auto adapter = TakeAdapter(command))
    {
        adapter->Stop();
    }
}

auto CTimerWithThreadSynchronization::TakeAdapter(const Core::ICommand& command)
    -> std::shared_ptr<CThreadSyncCommandAdapter>
{
    const Core::CAutoLock guard(lock);
    const auto entry = adapters.extract(&command);
    return entry ? entry.mapped() : nullptr;
}

} // namespace Nuvrel::System
