#pragma once

#include "datamodel/links/DisconnectAndPause.h"
#include "foundation/values/Enable.h"

namespace Nuvrel::DataModel
{
/// The two switches of every link: it passes values on only while it is enabled and not paused.
///
/// A link starts disabled. Disabling it ends the captures that it holds, and pausing it keeps them.
///
/// It owns none of the objects that it ties: they outlive it, or it is disconnected first. It takes no lock and writes
/// from within their events, so objects of another thread must reach it through a proxy.
class CBaseLink : public virtual Core::IEnable, public virtual IDisconnectAndPause
{
public:
    bool IsEnabled() const final { return enabled; }
    Core::IEventProvider& GetEnableChangedEventProvider() const final { return enableChanged; }
    void SetEnabled(bool enable) final;

    bool IsPaused() const { return paused; }
    void Pause(bool pause) final;

protected:
    bool IsActive() const { return enabled && !paused; }

    /// Catches up with the objects, once the link has been enabled. It may be paused.
    virtual void Start() = 0;

    /// Lets go of the objects, once the link has been disabled.
    virtual void Stop() = 0;

    /// Catches up after a pause of an enabled link: by disabling and enabling it, which its listeners hear.
    virtual void Resume();

    /// Runs a change of the wiring with the link disabled.
    template <class Change>
    void Rewire(Change change)
    {
        const bool wasEnabled = enabled;
        SetEnabled(false);
        change();
        SetEnabled(wasEnabled);
    }

private:
    bool enabled = false;
    bool paused = false;
    mutable Core::CEventProvider enableChanged;
};

/// A link that leads from sources to destinations.
class CBaseOneWayLink : public CBaseLink
{
public:
    /// A modify-only link writes when a source reports a change, and at no other time. Any other link also pushes:
    /// it writes when it is enabled or resumed, when it is given an object and when one of its options changes.
    void SetModifyOnly(bool enable) { modifyOnly = enable; }
    bool IsModifyOnly() const { return modifyOnly; }

private:
    bool modifyOnly = false;
};
} // namespace Nuvrel::DataModel
