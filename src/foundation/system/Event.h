#pragma once

#include <memory>

namespace Nuvrel::System
{

/// As a time-out: wait for as long as it takes. So does any other negative number.
inline constexpr int NoTimeOut = -1;

/// What the two kinds of waitable event share. Any thread may set one, or wait for it.
class CBaseEvent
{
public:
    /// False if the platform refuses.
    bool Set();

    /// Waits for the signal. False only if waiting itself fails: a time-out gives true.
    bool Wait(int milliseconds = NoTimeOut);

    /// Waits for the signal, and tells whether it came in time.
    [[nodiscard]] bool WaitForSignal(int milliseconds);

protected:
    enum class ResetMode
    {
        Manual,
        Automatic
    };

    CBaseEvent(ResetMode mode, bool signalled);
    ~CBaseEvent();

    /// False if the platform refuses.
    bool Reset();

private:
    struct Native;
    const std::unique_ptr<Native> native;
};

/// An event that stays signalled, releasing every waiting thread, until it is reset.
class CEvent final : public CBaseEvent
{
public:
    explicit CEvent(bool signalled = false) : CBaseEvent(ResetMode::Manual, signalled) {}

    using CBaseEvent::Reset;
};

/// An event that releases one waiting thread for each signal, and is then clear again.
class CWaitableEvent final : public CBaseEvent
{
public:
    explicit CWaitableEvent(bool signalled = false) : CBaseEvent(ResetMode::Automatic, signalled) {}
};

} // namespace Nuvrel::System
