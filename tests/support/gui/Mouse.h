#pragma once

#include "gui/events/InputEvents.h"

namespace Nuvrel::Testing
{

/// Sends one window the messages that a user's mouse would. Points are in its client coordinates.
///
/// The messages are sent, not posted: their handlers have run when a call returns, and the queue is left alone.
/// Hold modifiers with a CHeldKeys.
class CMouse
{
public:
    using EButton = GUI::EMouseButton;

    explicit CMouse(HWND window) : window(window) {}

    void MoveTo(const Core::C2DPoint& point);

    /// Where the mouse is now.
    void Press(EButton button = EButton::Left);
    void Release(EButton button = EButton::Left);

    /// Each moves to its first point before it presses.
    void Click(const Core::C2DPoint& point, EButton button = EButton::Left);
    void DoubleClick(const Core::C2DPoint& point, EButton button = EButton::Left);
    void Drag(const Core::C2DPoint& from, const Core::C2DPoint& to, EButton button = EButton::Left);

    /// Positive is away from the user. Of window-less widgets, the focused one receives it.
    void Wheel(double notches);

    /// The mouse rests where it is.
    void Hover();

    /// The same, told as Wine tells it: the message names no button, and only the thread's input holds the pressed
    /// ones down.
    void HoverNamingNoButton();

    /// The mouse leaves the window.
    void Leave();

    /// Another window of the thread takes the mouse while buttons are held, and they are released there, as after a
    /// switch to another program during a press.
    void LoseToAnotherWindow();

private:
    void Send(UINT message);
    WPARAM GetKeyFlags() const;

    HWND window;
    Core::C2DPoint position;
    WPARAM heldButtons = 0;
};

} // namespace Nuvrel::Testing
