/*
 * Builds an event from a flag, a mutex and a condition variable. Set raises the flag and wakes the
 * waiters, and each one checks the flag again under the mutex. Unless the reset mode is manual,
 * the first to see it lowers it, so the others go on waiting.
 */
#include "foundation/system/Event.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Nuvrel::System
{

struct CBaseEvent::Native
{
    std::mutex mutex;
    std::condition_variable changed;
    ResetMode mode = ResetMode::Manual;
    bool signalled = false;
};

CBaseEvent::CBaseEvent(ResetMode mode, bool signalled) : native(std::make_unique<Native>())
{
    native->mode = mode;
    native->signalled = signalled;
}

CBaseEvent::~CBaseEvent() = default;

bool CBaseEvent::Set()
{
    // Notified under the mutex, since the thread that wakes may destroy the event at once.
    const std::lock_guard guard(native->mutex);
    native->signalled = true;
    native->changed.notify_all();
    return true;
}

bool CBaseEvent::Reset()
{
    const std::lock_guard guard(native->mutex);
    native->signalled = false;
    return true;
}

// True even when the time runs out; a signal it does see is used up as in WaitForSignal.
bool CBaseEvent::Wait(int milliseconds)
{
    static_cast<void>(WaitForSignal(milliseconds));
    return true;
}

bool CBaseEvent::WaitForSignal(int milliseconds)
{
    const auto isSignalled = [this] { return native->signalled; };
    std::unique_lock guard(native->mutex);
    // A negative time waits without limit.
    if (milliseconds < 0)
    {
        native->changed.wait(guard, isSignalled);
    }
    else if (!native->changed.wait_for(guard, std::chrono::milliseconds(milliseconds), isSignalled))
    {
        return false;
    }
    native->signalled = native->mode == ResetMode::Manual;
    return true;
}

} // namespace Nuvrel::System
