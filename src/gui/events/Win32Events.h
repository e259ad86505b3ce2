#pragma once

#include "gui/events/InputEvents.h"
#include "gui/events/WindowEvents.h"

namespace Nuvrel::GUI
{

/// A message as a window procedure receives it. It is also the event of the messages that have no kind of their own.
class CWin32NativeEvent : public INativeEvent, public virtual IEvent
{
public:
    CWin32NativeEvent(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    /// The same message, not yet answered.
    explicit CWin32NativeEvent(const INativeEvent& other);
    CWin32NativeEvent(const CWin32NativeEvent& other);
    CWin32NativeEvent& operator=(const CWin32NativeEvent&) = delete;

    UINT GetMessage() const override { return message; }
    WPARAM GetWParam() const override { return wParam; }
    LPARAM GetLParam() const override { return lParam; }
    HWND GetHandle() const override { return handle; }
    LRESULT GetResult() const override { return result; }
    void SetResult(LRESULT value) override { result = value; }
    INativeEvent& GetNativeEvent() const override { return self; }

private:
    INativeEvent& self = *this;
    HWND handle;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
};

namespace Private
{

/// An event that says no more than its message, which must outlive it. The events below decode theirs.
class CEvent : public virtual IEvent
{
public:
    explicit CEvent(INativeEvent& native) : native(native) {}

    INativeEvent& GetNativeEvent() const override { return native; }

private:
    INativeEvent& native;
};

/// An event that no message has caused: all of its parameters are 0.
class CDummyEvent final : public CWin32NativeEvent
{
public:
    CDummyEvent() : CWin32NativeEvent(nullptr, WM_NULL, 0, 0) {}
};

} // namespace Private

/// A message with a point in its second parameter.
class CWin32PositionEvent : public Private::CEvent, public virtual IPositionEvent
{
public:
    /// The offset is added to the position in the message.
    explicit CWin32PositionEvent(INativeEvent& native, const C2DVector& offset = {}) : CEvent(native), offset(offset) {}

    C2DPoint GetPosition() const override;

private:
    C2DVector offset;
};

/// Reads the modifiers from the keyboard state of the thread, since not every message carries them.
class CWin32InputEvent : public virtual IInputEvent
{
public:
    bool IsModifierDown(EModifier modifier) const override;
};

/// WM_MOUSEMOVE, WM_MOUSEHOVER and the button messages.
///
/// A hover is made by a timer rather than by the mouse, and Wine's says that no button is held even while one is, so
/// the buttons that the thread's input holds count too, as the modifiers do for every event.
class CWin32MouseEvent final : public CWin32PositionEvent, public CWin32InputEvent, public virtual IMouseEvent
{
public:
    using CWin32PositionEvent::CWin32PositionEvent;

    bool IsButtonDown(EMouseButton button) const override;
    bool IsAnyButtonDown() const override;

private:
    WPARAM GetHeldButtons() const; // As MK_ flags.
};

/// WM_MOUSEWHEEL.
class CWin32MouseWheelEvent final : public Private::CEvent, public CWin32InputEvent, public virtual IMouseWheelEvent
{
public:
    using CEvent::CEvent;

    int GetWheelSteps() const override;
};

/// WM_KEYDOWN, WM_KEYUP and WM_CHAR.
class CWin32KeyEvent final : public Private::CEvent, public CWin32InputEvent, public virtual IKeyEvent
{
public:
    using CEvent::CEvent;

    EKeyCode GetKeyCode() const override;
    char GetChar() const override;
    int GetRepeatCount() const override;
};

/// WM_HOTKEY.
class CWin32HotKeyEvent final : public Private::CEvent, public virtual IHotKeyEvent
{
public:
    using CEvent::CEvent;

    UINT GetKey() const override;
    UINT GetModifiers() const override;
};

/// WM_CREATE.
class CWin32OpenEvent final : public Private::CEvent, public virtual IWindowCreateEvent
{
public:
    using CEvent::CEvent;

    C2DRectangle GetRect() const override;
};

/// WM_SIZE.
class CWin32SizeEvent final : public Private::CEvent, public virtual ISizeEvent
{
public:
    using CEvent::CEvent;

    C2DSize GetSize() const override;
};

/// WM_ENABLE.
class CWin32EnableEvent final : public Private::CEvent, public virtual IEnableEvent
{
public:
    using CEvent::CEvent;

    bool IsEnabled() const override;
};

} // namespace Nuvrel::GUI
