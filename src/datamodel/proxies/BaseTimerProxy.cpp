#include "datamodel/proxies/BaseTimerProxy.h"

namespace Nuvrel::DataModel
{
CBaseTimerProxy::CBaseTimerProxy(Core::IEventProvider& sourceChanged, const Core::IConstCapture& source,
                                 System::ITimerProvider& timers)
    : beginSubscription(source.GetCaptureBeginEventProvider(), [this] { sourceCaptured = true; }),
      endSubscription(source.GetCaptureEndEventProvider(), [this] { sourceCaptured = false; }),
      changeSubscription(sourceChanged, [this] { OnSourceChanged(); }),
      timer(timers, defaultRefreshTimeMs, [this] { OnTimer(); })
{
    AdoptCapturedState(source);
}

void CBaseTimerProxy::AdoptCapturedState(const Core::IConstCapture& source)
{
    // Another thread may flip the state between the reading and the storing, and its event must not be overwritten.
    bool state = false;
    do
    {
        state = source.IsCaptured();
        sourceCaptured = state;
    } while (state != source.IsCaptured());
    StoreCaptured(state);
}

void CBaseTimerProxy::OnSourceChanged()
{
    const System::ThreadId writer = awaitingEcho;
    if (writer != noThread && writer == System::CThread::GetCallingThreadId())
    {
        awaitingEcho = noThread;
    }
    else
    {
        changePending = true;
    }
}

void CBaseTimerProxy::OnTimer()
{
    if (paused)
    {
        return;
    }

    const bool wasCaptured = IsCaptured();
    const bool nowCaptured = sourceCaptured;
    StoreCaptured(nowCaptured);
    if (nowCaptured && !wasCaptured)
    {
        NotifyCapture(true);
    }

    Update();

    // A listener of the value may have begun a gesture of its own, which this end is not about.
    if (wasCaptured && !nowCaptured && !IsCaptured())
    {
        NotifyCapture(false);
    }
}

void CBaseTimerProxy::ForwardCapture(Core::ICapture& source, bool capture)
{
    const bool changed = IsCaptured() != capture;
    StoreCaptured(capture);
    capture ? source.BeginCapture() : source.EndCapture();
    if (changed)
    {
        NotifyCapture(capture);
    }
}
} // namespace Nuvrel::DataModel
