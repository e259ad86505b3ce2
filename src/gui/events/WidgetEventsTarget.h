#pragma once

#include "gui/events/InputEvents.h"
#include "gui/events/WindowEvents.h"

namespace Nuvrel::GUI
{

/// Is told of changes to the geometry and the state of a native window.
class IWidgetBaseEventsTarget
{
public:
    virtual ~IWidgetBaseEventsTarget() = default;

    virtual void OnSize(const ISizeEvent& event) = 0;
    virtual void OnMove(const IPositionEvent& event) = 0;
    virtual void OnEnable(const IEnableEvent& event) = 0;
};

/// Is also told when the native window comes and goes.
class IWidgetEventsTarget : public virtual IWidgetBaseEventsTarget
{
public:
    /// False makes the creation fail.
    virtual bool OnCreate(const IWindowCreateEvent& event) = 0;
    virtual void OnDestroy(const IEvent& event) = 0;

    /// A hook for applying the window's appearance again. No message raises it.
    virtual void OnRefresh(const IEvent& event) = 0;
};

/// Passes everything on to another target. Override what you handle, and call the base to pass the event on.
class CWidgetEventsTarget : public virtual IWidgetEventsTarget
{
public:
    /// The next target must outlive this one.
    explicit CWidgetEventsTarget(IWidgetEventsTarget& next) : nextTarget(next) {}
    CWidgetEventsTarget(const CWidgetEventsTarget&) = delete;
    CWidgetEventsTarget& operator=(const CWidgetEventsTarget&) = delete;

    bool OnCreate(const IWindowCreateEvent& event) override { return nextTarget.OnCreate(event); }
    void OnDestroy(const IEvent& event) override { nextTarget.OnDestroy(event); }
    void OnRefresh(const IEvent& event) override { nextTarget.OnRefresh(event); }
    void OnSize(const ISizeEvent& event) override { nextTarget.OnSize(event); }
    void OnMove(const IPositionEvent& event) override { nextTarget.OnMove(event); }
    void OnEnable(const IEnableEvent& event) override { nextTarget.OnEnable(event); }

private:
    IWidgetEventsTarget& nextTarget;
};

} // namespace Nuvrel::GUI
