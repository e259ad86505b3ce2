#pragma once

#include "foundation/system/windows/Win32.h"
#include "foundation/threads/TimerProvider.h"

#include <algorithm>
#include <unordered_map>

namespace Nuvrel::GUI
{

/// Runs commands from the WM_TIMER messages of an object's native window, on whose thread it must be used.
///
/// The timers outlast that window: they can be added before it exists, and start again in the next one.
template <class Object>
class TGUIWin32TimerProvider final : public virtual System::ITimerProvider
{
public:
    using ITimerProvider::AddTimer;
    using ITimerProvider::RemoveTimer;

    /// The object must outlive the provider.
    explicit TGUIWin32TimerProvider(const Object& object) : object(object) {}

    /// A command that has a timer already is given the new period.
    void AddTimer(int periodMs, Core::ICommand& command) override
    {
        const CTimer timer{&command, static_cast<UINT>(std::max(periodMs, 0))};
        timers.insert_or_assign(GetIdentifier(command), timer);
        if (const HWND window = object.GetHandle())
        {
            SetTimer(window, GetIdentifier(command), timer.periodMs, nullptr);
        }
    }

    void RemoveTimer(Core::ICommand& command) override
    {
        timers.erase(GetIdentifier(command));
        if (const HWND window = object.GetHandle())
        {
            KillTimer(window, GetIdentifier(command));
        }
    }

    /// Starts every timer on the window that the object has just been given.
    void ArmAll() const
    {
        if (const HWND window = object.GetHandle())
        {
            for (const auto& [identifier, timer] : timers)
            {
                SetTimer(window, identifier, timer.periodMs, nullptr);
            }
        }
    }

    /// Stops every timer on a window that the object is about to leave.
    void DisarmAll() const
    {
        if (const HWND window = object.GetHandle())
        {
            for (const auto& [identifier, timer] : timers)
            {
                KillTimer(window, identifier);
            }
        }
    }

    /// Runs the command that a WM_TIMER names. False if the timer is not one of these.
    bool RunTimer(UINT_PTR identifier) const
    {
        const auto found = timers.find(identifier);
        if (found == timers.end())
        {
            return false;
        }
        found->second.command->Execute();
        return true;
    }

private:
    struct CTimer
    {
        Core::ICommand* command;
        UINT periodMs;
    };

    static UINT_PTR GetIdentifier(const Core::ICommand& command) { return reinterpret_cast<UINT_PTR>(&command); }

    const Object& object;
    std::unordered_map<UINT_PTR, CTimer> timers;
};

} // namespace Nuvrel::GUI
