#pragma once

#include "gui/Geometry.h"
#include "gui/events/Event.h"

namespace Nuvrel::GUI
{

/// A native window is being created.
class IWindowCreateEvent : public virtual IEvent
{
public:
    virtual C2DRectangle GetRect() const = 0;
};

/// A native window was resized.
class ISizeEvent : public virtual IEvent
{
public:
    /// The new size of the client area.
    virtual C2DSize GetSize() const = 0;
};

/// A native window was enabled or disabled.
class IEnableEvent : public virtual IEvent
{
public:
    virtual bool IsEnabled() const = 0;
};

} // namespace Nuvrel::GUI
