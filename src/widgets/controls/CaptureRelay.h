#pragma once

#include "foundation/values/Capture.h"

namespace Nuvrel::DataModel::Controls
{

/// The base of the viewers that pass the capture events of their object on as their own.
class CCaptureRelay : public virtual Core::IConstCapture
{
public:
    bool IsCaptured() const override { return source->IsCaptured(); }
    Core::IEventProvider& GetCaptureBeginEventProvider() const override { return captureBegan; }
    Core::IEventProvider& GetCaptureEndEventProvider() const override { return captureEnded; }

protected:
    /// Leaves the previous object. To be called before anything else.
    void RelayCapture(const Core::IConstCapture& object)
    {
        source = &object;
        beginSubscription = object.GetCaptureBeginEventProvider().Subscribe(captureBegan);
        endSubscription = object.GetCaptureEndEventProvider().Subscribe(captureEnded);
    }

private:
    const Core::IConstCapture* source = nullptr;
    mutable Core::CEventProvider captureBegan;
    mutable Core::CEventProvider captureEnded;
    Core::CCallbackHelper beginSubscription;
    Core::CCallbackHelper endSubscription;
};

} // namespace Nuvrel::DataModel::Controls
