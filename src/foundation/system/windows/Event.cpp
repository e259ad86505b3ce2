/*
 * Backs the event with a Windows event object, which keeps the signal and the reset mode itself.
 */
#include "foundation/system/Event.h"

#include "foundation/system/windows/Handle.h"

namespace Nuvrel::System
{

struct CBaseEvent::Native : CHandle
{
    using CHandle::CHandle;
};

CBaseEvent::CBaseEvent(ResetMode mode, bool signalled)
    : native(std::make_unique<Native>(CreateEventA(nullptr, mode == ResetMode::Manual, signalled, nullptr)))
{
}

CBaseEvent::~CBaseEvent() = default;

bool CBaseEvent::Set()
{
    return SetEvent(native->Get()) != FALSE;
}

bool CBaseEvent::Reset()
{
    return ResetEvent(native->Get()) != FALSE;
}

bool CBaseEvent::Wait(int milliseconds)
{
    // A time-out counts as success here too; only WaitForSignal tells it from a signal.
    return native->Wait(milliseconds) != WAIT_FAILED;
}

bool CBaseEvent::WaitForSignal(int milliseconds)
{
    return native->Wait(milliseconds) == WAIT_OBJECT_0;
}

} // namespace Nuvrel::System
