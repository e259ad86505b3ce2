#pragma once

#include "gui/cursors/Cursor.h"
#include "gui/objects/Object.h"

namespace Nuvrel::GUI
{

/// What native and window-less widgets have in common. Rectangles are in the widget's own coordinates.
class IWidgetBase : public virtual IObject
{
public:
    /// The look that a widget should have. Where several apply, disabled wins over mouse over, and that over focused.
    enum class EWidgetState
    {
        Disabled = 0,
        Normal = 1,
        Focused = 2,
        MouseOver = 3
    };

    /// Whether the mouse takes the keyboard focus to the widget without a click, while its window is the active one.
    virtual void SetAutoFocus(bool enable) = 0;
    virtual bool GetAutoFocus() const = 0;

    virtual bool IsMouseOver() const = 0;

    /// Whether a click there is meant for this widget. A native widget takes the point in screen coordinates, a
    /// window-less one in its own.
    virtual bool HitTest(const C2DPoint& point) = 0;

    /// Fired with the position of the mouse when it has rested on the widget.
    virtual Core::TIArgEventProvider<const C2DPoint&>& GetMouseHoverEvents() const = 0;

    /// Fired when the mouse enters and when it leaves.
    virtual Core::IEventProvider& GetMouseOverEvents() const = 0;

    /// The mouse falls through a widget that is not sensitive.
    virtual void SetMouseSensitive(bool sensitive) = 0;
    virtual bool GetMouseSensitive() const = 0;

    /// Asks for a part of the widget, or for all of it, to be painted again along with whatever it shows through.
    virtual void InvalidateRect(const C2DRectangle& area) = 0;
    virtual void Invalidate() = 0;

    /// Keeps a copy. Null leaves the widget without a cursor of its own.
    virtual void SetCursor(const ICursor* cursor) = 0;
    virtual const ICursor* GetCursor() const = 0;

    /// The position in the client area of the native widget around this one.
    virtual C2DPoint GetAbsolutePosition() const = 0;
};

} // namespace Nuvrel::GUI
