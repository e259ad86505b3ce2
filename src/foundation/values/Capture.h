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

/// A captured flag with its two events. With System::CMTEventProvider it may be used from any thread.
template <class EventProvider>
class TCapture : public virtual ICapture
{
public:
    bool IsCaptured() const override { return captured; }
    IEventProvider& GetCaptureBeginEventProvider() const override { return captureBegan; }
    IEventProvider& GetCaptureEndEventProvider() const override { return captureEnded; }

    void BeginCapture() override
    {
        if (!captured.exchange(true))
        {
            captureBegan.Notify();
        }
    }

    void EndCapture() override
    {
        if (captured.exchange(false))
        {
            captureEnded.Notify();
        }
    }

private:
    std::atomic<bool> captured{false};
    mutable EventProvider captureBegan;
    mutable EventProvider captureEnded;
};

/// A captured flag with its two events, for one thread at a time.
class CCapture : public TCapture<CEventProvider>
{
};

} // namespace Nuvrel::Core
