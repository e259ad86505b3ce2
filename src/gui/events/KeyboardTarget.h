#pragma once

#include "gui/events/InputEvents.h"

namespace Nuvrel::GUI
{

/// Receives the keyboard input of a widget or window.
class IKeyboardTarget
{
public:
    virtual ~IKeyboardTarget() = default;

    /// Typed characters arrive here too.
    virtual void OnKeyDown(const IKeyEvent& event) = 0;
    virtual void OnKeyUp(const IKeyEvent& event) = 0;
    virtual void OnHotKey(const IHotKeyEvent& event) = 0;

    /// Asked before each key event. A key that is not wanted goes to the parent window instead.
    virtual bool WantsKey(const IKeyEvent& event) = 0;

    virtual void OnSetFocus(const IEvent& event) = 0;
    virtual void OnKillFocus(const IEvent& event) = 0;
};

/// A link in a chain of keyboard targets. Override what you handle, and call the base to pass the event on.
class CKeyboardTarget : public virtual IKeyboardTarget
{
public:
    /// The next target is not owned. Without one, the events end here and no key is wanted.
    explicit CKeyboardTarget(IKeyboardTarget* next = nullptr) : nextTarget(next) {}

    void OnKeyDown(const IKeyEvent& event) override;
    void OnKeyUp(const IKeyEvent& event) override;
    void OnHotKey(const IHotKeyEvent& event) override;
    bool WantsKey(const IKeyEvent& event) override;
    void OnSetFocus(const IEvent& event) override;
    void OnKillFocus(const IEvent& event) override;

protected:
    /// Who is next, for a chain that changes.
    virtual IKeyboardTarget* GetNextKeyboardTarget() const { return nextTarget; }

private:
    IKeyboardTarget* nextTarget;
};

} // namespace Nuvrel::GUI
