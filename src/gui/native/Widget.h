#pragma once

#include "gui/events/NativeTargets.h"
#include "gui/native/PaintBuffer.h"
#include "gui/native/WidgetBase.h"
#include "gui/objects/CreatableWidget.h"

namespace Nuvrel::GUI
{

/// The base of every widget that creates a child window, be it one that we paint or a system control.
///
/// A subclass makes the window in CreateNativeWindow. It takes over painting and input by returning its own graphics
/// and targets; what it leaves alone is done by the window's own procedure. A transparent widget is painted over its
/// parent and the siblings below it.
class CWidget : public CWidgetBase, public virtual ICreatableWidget
{
public:
    /// With the arrow cursor and without an offscreen.
    CWidget();
    ~CWidget() override;

    /// The widget also becomes the window's content, not owned.
    bool CreateInWindow(IWindow& parent) override;
    bool CreateInWidget(IWidget& parent) override { return CreateNativeWindow(parent); }
    bool CreateInLightWidget(ILightWidget& parent) override;

    bool IsTransparent() const override;
    void SetOpacity(float opacity) override;
    void SetSize(const C2DSize& size) override;
    /// Also notes that the area of the offscreen is out of date.
    void InvalidateNativeRect(const C2DRectangle& area, bool allChildren) override;
    void SetEraseBackground(bool erase) override { eraseBackground = erase; }
    void SetOffscreenType(EOffscreenType type) override { buffer.SetType(type); }

    /// What paints the widget, or null. It is kept at the widget's size; its redraw events are not listened to.
    virtual Graphics::I2DGraphics* GetGraphics() { return nullptr; }

    virtual IWidgetEventsTarget& GetEventsTarget() { return nativeEventsHandler; }

    /// With a target of its own, the widget captures the mouse while a button is held.
    virtual IMouseTarget& GetMouseTarget() { return nativeMouseTarget; }

    /// Keys that the target does not want are posted to the parent window.
    virtual IKeyboardTarget& GetKeyboardTarget() { return nativeKeyboardTarget; }

    /// Whether the mouse stops at this point of the client area, or falls through to the window below.
    virtual bool AcceptsMouseAt(const C2DPoint& point);

protected:
    /// Makes the window with one of the three functions below.
    virtual bool CreateNativeWindow(IWidget& parent) = 0;

    /// Creates a window of the framework's child class. The style counts only for whoever registers that class first.
    bool CreateChildWindow(HWND parent, bool clipChildren, bool doubleClick, UINT classStyle = 0);
    bool CreateInParent(IWidget& parent, bool clipChildren, bool doubleClick, UINT classStyle = 0);

    /// Creates a window of a registered class, such as a system control. The widget never sees its WM_CREATE.
    bool CreateWindowOfClass(DWORD extendedStyle, const char* className, const char* text, DWORD style,
                             IWidget& parent);

    /// An override passes on to this one the messages that it does not consume.
    void HandleNativeEvent(INativeEvent& event) override;

    /// Another window has taken the mouse while buttons that went down here were held, so their releases will not
    /// come; `heldButtons` has their MK_ flags, which the widget has already forgotten. `release` stands for them: no
    /// button is down in it. Only a widget with a mouse target of its own is told. By default that target is told each
    /// release, left before right, without a click; a target that passes presses on to others needs an override.
    virtual void OnPressLost(const IMouseEvent& release, WPARAM heldButtons);

private:
    using MouseHandler = void (IMouseTarget::*)(const IMouseEvent&);

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND CreateAtStoredPlace(DWORD extendedStyle, const char* className, const char* text, DWORD style, HWND parent,
                             CWidget* creationParameter);

    // Each tells whether the message is one of its kind and has been dealt with.
    bool HandleWindowMessage(INativeEvent& event);
    bool HandlePaintMessage(INativeEvent& event);
    bool HandleKeyboardMessage(INativeEvent& event);
    bool HandleMouseMessage(INativeEvent& event);
    bool HandleButtonMessage(const IMouseEvent& event);

    void HandleSize(INativeEvent& event);
    void ForgetWindowState();
    void InvalidateMovedArea(bool resized);
    void Paint();
    void EraseBackground(Graphics::I2DGraphics& graphics, HDC context);
    void HandleKey(INativeEvent& event, void (IKeyboardTarget::*handler)(const IKeyEvent&));
    bool HandleHitTest(INativeEvent& event);
    void HandleMouseMove(const IMouseEvent& event);
    void HandleMouseLeave(const IEvent& event);
    void HandlePress(const IMouseEvent& event, WPARAM button, MouseHandler onDown);
    void HandleRelease(const IMouseEvent& event, WPARAM button, MouseHandler onUp, MouseHandler onClick);
    void HandleCaptureLoss(HWND newHolder);
    bool HasOwnMouseTarget() { return &GetMouseTarget() != &nativeMouseTarget; }

    /// Calls the handler, unless it is null, and tells whether this widget still exists.
    bool TellMouseTarget(MouseHandler handler, const IMouseEvent& event);

    CNativeWidgetEventsHandler nativeEventsHandler{*this};
    CNativeMouseTarget nativeMouseTarget{*this};
    CNativeKeyboardTarget nativeKeyboardTarget{*this};
    CPaintBuffer buffer;
    C2DRectangle lastArea;     // In the parent, as of the last move or resize.
    WPARAM pressedButtons = 0; // The MK_ flags of the buttons that went down here and are still held.
    bool eraseBackground = false;
};

} // namespace Nuvrel::GUI
