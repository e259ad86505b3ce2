#pragma once

#include "datamodel/proxies/BaseTimerProxy.h"
#include "datamodel/proxies/TimerProxy.h"

namespace Nuvrel::DataModel::Objects
{
/// A read-only parameter whose events are brought over to the thread of a timer.
///
/// Only the events wait for a tick. The value and the descriptor are read from the source at each call, which the
/// source must allow from this thread, as a `CMTCaptureParam` does.
class CConstCaptureParamTimerProxy : public CBaseTimerProxy,
                                     public virtual TIConstCaptureObjectTimerProxy<IConstCaptureParam>
{
public:
    /// Both arguments must outlive the proxy.
    CConstCaptureParamTimerProxy(const IConstCaptureParam& source, System::ITimerProvider& timers);

    double GetValue() const override { return source.GetValue(); }
    const IConstParamInfo& GetInfo() const override { return source.GetInfo(); }

    void Update() override;

private:
    const IConstCaptureParam& source;
};

/// A parameter proxy whose writes and captures reach the source at once, and are announced at once, paused or not.
class CCaptureParamTimerProxy final : public CConstCaptureParamTimerProxy,
                                      public virtual TICaptureObjectTimerProxy<IConstCaptureParam, ICaptureParam>
{
public:
    /// Both arguments must outlive the proxy.
    CCaptureParamTimerProxy(ICaptureParam& source, System::ITimerProvider& timers);

    /// Notifies unless the source held this very value and there is no other change to report. A control thus hears
    /// of its write even if the source clamps it back to what it held, and the next tick does not repeat it.
    void SetValue(double value) override;

    void BeginCapture() override { ForwardCapture(writableSource, true); }
    void EndCapture() override { ForwardCapture(writableSource, false); }

private:
    ICaptureParam& writableSource;
};
} // namespace Nuvrel::DataModel::Objects
