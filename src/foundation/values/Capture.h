#pragma once

#include "foundation/events/EventProvider.h"

#include <atomic>

namespace Nuvrel::Core
{

/// Tells whether somebody holds a value, as the user does while dragging a knob.
class IConstCapture
{
public:
    virtual ~IConstCapture() = default;

    virtual bool IsCaptured() const = 0;

    /// Fired after the value has become captured.
    virtual IEventProvider& GetCaptureBeginEventProvider() const = 0;

    /// Fired after the value has been released.
    virtual IEventProvider& GetCaptureEndEventProvider() const = 0;
};

/// Brackets a gesture on a value. The state is a flag, not a count: one EndCapture ends any number of BeginCapture.
class ICapture : public virtual IConstCapture
{
public:
    virtual void BeginCapture() = 0;
    virtual void EndCapture() = 0;
};

/// A captured flag with its two events, which only a derived class can change.
/// With System::CMTEventProvider it may be used from any thread.
template <class EventProvider>
class TConstCapture : public virtual IConstCapture
{
public:
    bool IsCaptured() const override { return captured; }
    IEventProvider& GetCaptureBeginEventProvider() const override { return captureBegan; }
    IEventProvider& GetCaptureEndEventProvider() const override { return captureEnded; }

protected:
    /// Stores the state and, if that changes it, announces it.
    void SetCaptured(bool capture)
    {
        if (captured.exchange(capture) != capture)
        {
            NotifyCapture(capture);
        }
    }

    /// Stores the state without announcing it.
    void StoreCaptured(bool capture) { captured = capture; }

    /// Fires the begin or the end event, and leaves the state alone.
    void NotifyCapture(bool began) { (began ? captureBegan : captureEnded).Notify(); }

private:
    std::atomic<bool> captured{false};
    mutable EventProvider captureBegan;
    mutable EventProvider captureEnded;
};

/// A captured flag with its two events. With System::CMTEventProvider it may be used from any thread.
template <class EventProvider>
class TCapture : public TConstCapture<EventProvider>, public virtual ICapture
{
public:
    void BeginCapture() override { this->SetCaptured(true); }
    void EndCapture() override { this->SetCaptured(false); }
};

/// A captured flag with its two events, for one thread at a time.
class CCapture : public TCapture<CEventProvider>
{
};

} // namespace Nuvrel::Core
