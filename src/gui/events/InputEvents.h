#pragma once

#include "gui/Geometry.h"
#include "gui/events/Event.h"
#include "gui/events/Keys.h"

namespace Nuvrel::GUI
{

/// An event that happened somewhere.
class IPositionEvent : public virtual IEvent
{
public:
    virtual C2DPoint GetPosition() const = 0;
};

/// Input from the user, who may be holding modifier keys.
class IInputEvent : public virtual IEvent
{
public:
    virtual bool IsModifierDown(EModifier modifier) const = 0;
};

enum class EMouseButton
{
    Left = 0,
    Right = 1,
    Middle = 2,
    Extra = 3 ///< Either of the two.
};

/// A move of the mouse or a change of its buttons. The position is in the coordinates of the receiving widget.
class IMouseEvent : public virtual IPositionEvent, public virtual IInputEvent
{
public:
    virtual bool IsButtonDown(EMouseButton button) const = 0;
    virtual bool IsAnyButtonDown() const = 0;
};

/// A turn of the mouse wheel.
class IMouseWheelEvent : public virtual IInputEvent
{
public:
    /// Whole notches, positive away from the user. Less than a notch is 0.
    virtual int GetWheelSteps() const = 0;
};

/// A key that went down or up, or a character that was typed.
class IKeyEvent : public virtual IInputEvent
{
public:
    /// What GetChar answers for a key.
    static constexpr char noCharacter = '\xFF';

    virtual EKeyCode GetKeyCode() const = 0;
    virtual char GetChar() const = 0;
    virtual int GetRepeatCount() const = 0;
};

/// A registered hot key was pressed.
class IHotKeyEvent : public virtual IEvent
{
public:
    /// The virtual key.
    virtual UINT GetKey() const = 0;

    /// The MOD_ flags.
    virtual UINT GetModifiers() const = 0;
};

} // namespace Nuvrel::GUI
