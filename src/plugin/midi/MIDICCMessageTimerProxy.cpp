/*
 * Collects the source's events in atomic flags, which the timer's tick turns into events of the
 * proxy.
 */
#include "plugin/midi/MIDICCMessageTimerProxy.h"

namespace Nuvrel::Audio::Plugin
{

CConstMIDICCMessageTimerProxy::CConstMIDICCMessageTimerProxy(const IConstMIDICCMessage& source,
                                                             System::ITimerProvider& timers)
    : source(source), changeSubscription(source.GetChangedEvents(), [this] { changePending = true; }),
      receptionSubscription(source.GetReceivedEvents(), [this] { receptionPending = true; }),
      timer(timers, defaultRefreshTimeMs, [this] { OnTimer(); })
{
}

void CConstMIDICCMessageTimerProxy::OnTimer()
{
    // The flag is cleared before the listeners run, so an event that arrives meanwhile raises it
    // again for the next tick.
    if (receptionPending.exchange(false))
    {
        received.Notify();
    }
    if (changePending.exchange(false))
    {
        changed.Notify();
    }
}

} // namespace Nuvrel::Audio::Plugin
