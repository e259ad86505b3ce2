/*
 * Stores the mouse settings of a widget and offers the two mouse events to subscribers. Nothing
 * here fires those events; they are protected, so that deriving classes can do so.
 */
#pragma once

#include "gui/objects/WidgetBase.h"

#include <memory>

namespace Nuvrel::GUI
{

/// What both kinds of widget keep about the mouse. It starts sensitive, without auto focus and without a cursor.
class CWidgetMouseState : public virtual IWidgetBase
{
public:
    void SetAutoFocus(bool enable) override { autoFocus = enable; }
    bool GetAutoFocus() const override { return autoFocus; }
    void SetMouseSensitive(bool sensitive) override { mouseSensitive = sensitive; }
    bool GetMouseSensitive() const override { return mouseSensitive; }
    // The clone is owned here, so the caller's cursor may go afterwards. A pointer from GetCursor
    // lasts until the next call.
    void SetCursor(const ICursor* cursor) override { ownCursor = cursor ? cursor->Clone() : nullptr; }
    const ICursor* GetCursor() const override { return ownCursor.get(); }
    bool IsMouseOver() const override { return mouseOver; }

    Core::TIArgEventProvider<const C2DPoint&>& GetMouseHoverEvents() const override { return hoverEvents; }
    Core::IEventProvider& GetMouseOverEvents() const override { return mouseOverEvents; }

protected:
    // Fires no event; a deriving class has to notify mouseOverEvents itself.
    void StoreMouseOver(bool over) { mouseOver = over; }

    // Mutable because const getters hand out references that can be changed.
    mutable Core::TArgEventProvider<const C2DPoint&> hoverEvents;
    mutable Core::CEventProvider mouseOverEvents;

private:
    std::unique_ptr<ICursor> ownCursor;
    bool autoFocus = false;
    bool mouseSensitive = true;
    bool mouseOver = false;
};

} // namespace Nuvrel::GUI
