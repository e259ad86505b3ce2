#pragma once

#include "foundation/values/Capture.h"
#include "foundation/values/ValueChangedEventProvider.h"

namespace Nuvrel::DataModel
{
/// The three events and the captured flag of a capture value, for a derived class to drive.
///
/// With `System::CMTEventProvider` any thread may fire them and listen to them.
template <class EventProvider = Core::CEventProvider>
class TCaptureEvents : public Core::TConstCapture<EventProvider>, public virtual Core::IValueChangedEventProvider
{
public:
    Core::IEventProvider& GetValueChangedEventProvider() const override { return valueChanged; }

protected:
    void NotifyValueChanged() { valueChanged.Notify(); }

private:
    mutable EventProvider valueChanged;
};

/// Makes a class that is built on `TCaptureEvents` implement a writable interface, all but its `SetValue`.
template <class Base, class WritableInterface>
class TCapturable : public Base, public virtual WritableInterface
{
public:
    using Base::Base;

    void BeginCapture() override { this->SetCaptured(true); }
    void EndCapture() override { this->SetCaptured(false); }
};
} // namespace Nuvrel::DataModel
