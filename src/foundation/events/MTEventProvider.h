#pragma once

#include "foundation/events/EventProvider.h"
#include "foundation/system/CriticalSection.h"

namespace Nuvrel::System
{

/// An event that any thread may fire, join or leave.
///
/// Listeners run under the event's lock: they run one at a time, and none is still running on another thread when its
/// removal returns. A listener must therefore never wait for a thread that uses the same event.
class CMTEventProvider final : public Core::CEventProvider
{
public:
    CMTEventProvider() : CEventProvider(std::make_unique<CCriticalSection>()) {}
};

} // namespace Nuvrel::System
