#pragma once

#include "foundation/events/EventProvider.h"

namespace Nuvrel::Core
{

/// Something that is enabled or disabled.
class IConstEnable
{
public:
    virtual ~IConstEnable() = default;

    virtual bool IsEnabled() const = 0;

    /// Fired after each change of the state.
    virtual IEventProvider& GetEnableChangedEventProvider() const = 0;
};

/// Something that can be enabled and disabled.
class IEnable : public virtual IConstEnable
{
public:
    /// Setting the present state does nothing.
    virtual void SetEnabled(bool enable) = 0;
};

/// An enabled flag with its event, for one thread at a time. It starts enabled.
class CEnable : public virtual IEnable
{
public:
    bool IsEnabled() const override { return enabled; }
    IEventProvider& GetEnableChangedEventProvider() const override { return enableChanged; }
    void SetEnabled(bool enable) override;

private:
    bool enabled = true;
    mutable CEventProvider enableChanged;
};

} // namespace Nuvrel::Core
