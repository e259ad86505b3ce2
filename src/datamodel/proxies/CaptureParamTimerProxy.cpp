#include "datamodel/proxies/CaptureParamTimerProxy.h"

namespace Nuvrel::DataModel::Objects
{
CConstCaptureParamTimerProxy::CConstCaptureParamTimerProxy(const IConstCaptureParam& source,
                                                           System::ITimerProvider& timers)
    : CBaseTimerProxy(source.GetValueChangedEventProvider(), source, timers), source(source)
{
}

void CConstCaptureParamTimerProxy::Update()
{
    if (TakePendingChange())
    {
        NotifyValueChanged();
    }
}

CCaptureParamTimerProxy::CCaptureParamTimerProxy(ICaptureParam& source, System::ITimerProvider& timers)
    : CConstCaptureParamTimerProxy(source, timers), writableSource(source)
{
}

void CCaptureParamTimerProxy::SetValue(double value)
{
    const double before = GetValue();
    WriteWithoutEcho([&] { writableSource.SetValue(value); });

    const bool changedElsewhere = TakePendingChange();
    if (value != before || changedElsewhere || GetValue() != before)
    {
        NotifyValueChanged();
    }
}
} // namespace Nuvrel::DataModel::Objects
