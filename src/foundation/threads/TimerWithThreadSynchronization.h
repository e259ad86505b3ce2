#pragma once

#include "foundation/system/CriticalSection.h"
#include "foundation/threads/ThreadInvoker.h"
#include "foundation/threads/TimerProvider.h"

#include <memory>
#include <unordered_map>

namespace Nuvrel::System
{

/// Timers that are measured by one provider and tick on the thread of an invoker.
///
/// A busy thread is not flooded: while a tick is still undelivered, the next 16 are dropped and only the one after them
/// is posted. Ticks that are on their way when their timer is removed, or this object destroyed, do nothing.
class CTimerWithThreadSynchronization final : public ITimerProvider
{
public:
    /// Both must outlive this object.
    CTimerWithThreadSynchronization(ITimerProvider& provider, IThreadInvoker& target);
    ~CTimerWithThreadSynchronization() override;

    using ITimerProvider::AddTimer;
    using ITimerProvider::RemoveTimer;

    /// A command has one timer: adding it again restarts it with the new period.
    void AddTimer(int periodMs, Core::ICommand& command) override;
    void RemoveTimer(Core::ICommand& command) override;

private:
    class CThreadSyncCommandAdapter;

    std::shared_ptr<CThreadSyncCommandAdapter> TakeAdapter(const Core::ICommand& command);

    ITimerProvider& base;
    IThreadInvoker& invoker;
    CCriticalSection lock;
    std::unordered_map<const Core::ICommand*, std::shared_ptr<CThreadSyncCommandAdapter>> adapters;
};

} // namespace Nuvrel::System
