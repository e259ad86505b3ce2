#pragma once

#include "foundation/values/Enable.h"
#include "graphics/drawers/2DSize.h"
#include "gui/Geometry.h"
#include "gui/events/Event.h"

namespace Nuvrel::GUI
{

/// An event that carries the message or the input that an object has received.
using IInputEventProvider = Core::TIArgEventProvider<const IEvent&>;

/// Anything with a place on the screen: a window, a native widget or a window-less widget.
///
/// Objects belong to the GUI thread. Setting a property to its present value does nothing and fires nothing.
class IObject : public virtual Core::IEnable, public virtual Graphics::I2DSize
{
public:
    /// The top-level window that should own this object's pop-ups; for a window, its owner.
    virtual HWND GetOwnerHandle() const = 0;

    virtual void SetVisible(bool show) = 0;

    /// What SetVisible was last told.
    virtual bool GetVisible() const = 0;

    /// Whether the object is in a native window that really is shown.
    virtual bool IsVisible() const = 0;
    virtual Core::IEventProvider& GetVisibilityEvents() const = 0;

    /// The top left corner: of a widget in its parent, of a window on the screen.
    virtual void SetPosition(const C2DPoint& position) = 0;
    virtual void MoveBy(const C2DVector& offset) = 0;
    virtual C2DPoint GetPosition() const = 0;

    /// Puts the object above its siblings.
    virtual void BringToFront() = 0;

    /// Whether what lies behind shows through.
    virtual bool IsTransparent() const = 0;

    /// Takes the keyboard focus, or gives it up if the object has it.
    virtual void SetFocus(bool focus) = 0;
    virtual bool HasFocus() const = 0;

    /// Fired when the focus is gained and when it is lost.
    virtual Core::IEventProvider& GetFocusEvents() const = 0;

    /// From 0, invisible, to 1, opaque.
    virtual void SetOpacity(float opacity) = 0;
    virtual float GetOpacity() const = 0;
    virtual Core::IEventProvider& GetOpacityEvents() const = 0;

    /// Fired after every message of a native object, and every mouse or keyboard event of a window-less one.
    virtual IInputEventProvider& GetEvents() const = 0;
};

} // namespace Nuvrel::GUI
