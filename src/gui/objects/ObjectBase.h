#pragma once

#include "gui/objects/Lifetime.h"
#include "gui/objects/Object.h"

#include <atomic>

namespace Nuvrel::GUI
{

/// The properties and events that windows and both kinds of widget keep alike. It starts visible, enabled and opaque.
class CObjectBase : public virtual IObject
{
public:
    bool IsEnabled() const override { return enabledFlag; }
    bool GetVisible() const override { return visibleFlag; }
    float GetOpacity() const override { return currentOpacity; }

    Core::IEventProvider& GetEnableChangedEventProvider() const override { return enableEvents; }
    Core::IEventProvider& GetVisibilityEvents() const override { return visibilityEvents; }
    Core::IEventProvider& GetOpacityEvents() const override { return opacityEvents; }
    Core::IEventProvider& GetSizeEvents() const override { return sizeEvents; }
    Core::IEventProvider& GetFocusEvents() const override { return focusEvents; }
    IInputEventProvider& GetEvents() const override { return inputEvents; }

    /// For code that goes on after calling something that may delete this object.
    CLifetime::CWitness WatchLifetime() const { return lifetime.Watch(); }

protected:
    /// Each stores a value and tells whether that changed it. Applying it and firing its event is up to the caller.
    bool StoreEnabled(bool enable) { return enabledFlag.exchange(enable) != enable; }
    bool StoreVisible(bool show) { return visibleFlag.exchange(show) != show; }
    bool StoreOpacity(float opacity) { return std::exchange(currentOpacity, opacity) != opacity; }

    mutable Core::CEventProvider enableEvents;
    mutable Core::CEventProvider visibilityEvents;
    mutable Core::CEventProvider opacityEvents;
    mutable Core::CEventProvider sizeEvents;
    mutable Core::CEventProvider focusEvents;
    mutable Core::TArgEventProvider<const IEvent&> inputEvents;

private:
    std::atomic<bool> enabledFlag{true};
    std::atomic<bool> visibleFlag{true};
    float currentOpacity = 1.0f;
    CLifetime lifetime;
};

} // namespace Nuvrel::GUI
