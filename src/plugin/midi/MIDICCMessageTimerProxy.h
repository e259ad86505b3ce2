#pragma once

#include "foundation/threads/ScopedTimer.h"
#include "foundation/values/RefreshTime.h"
#include "plugin/midi/MIDICCMessage.h"

#include <atomic>

namespace Nuvrel::Audio::Plugin
{

/// Brings the events of a message over to the thread of a timer. The numbers are read from the source at each call.
///
/// An event of the source only raises a flag. However many there were, the next tick fires each event once: first the
/// reception, then the change. Create, use and destroy the proxy on the thread of its timer.
class CConstMIDICCMessageTimerProxy final : public virtual IConstMIDICCMessage, public virtual Core::IRefreshTime
{
public:
    static constexpr int defaultRefreshTimeMs = 50;

    /// Both arguments must outlive the proxy.
    CConstMIDICCMessageTimerProxy(const IConstMIDICCMessage& source, System::ITimerProvider& timers);

    int GetChannel() const override { return source.GetChannel(); }
    int GetNumber() const override { return source.GetNumber(); }
    int GetValue() const override { return source.GetValue(); }
    Core::IEventProvider& GetChangedEvents() const override { return changed; }
    Core::IEventProvider& GetReceivedEvents() const override { return received; }

    /// Restarts the timer, even with the period that it has.
    void SetRefreshTime(int milliseconds) override { timer.SetPeriod(milliseconds); }
    int GetRefreshTime() const override { return timer.GetPeriod(); }

private:
    void OnTimer();

    const IConstMIDICCMessage& source;
    mutable Core::CEventProvider changed;
    mutable Core::CEventProvider received;
    std::atomic<bool> changePending{false};
    std::atomic<bool> receptionPending{false};
    Core::CCallbackHelper changeSubscription;
    Core::CCallbackHelper receptionSubscription;
    System::CScopedTimer timer;
};

} // namespace Nuvrel::Audio::Plugin
