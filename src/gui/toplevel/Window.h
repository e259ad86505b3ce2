#pragma once

#include "gui/events/NativeTargets.h"
#include "gui/toplevel/WindowBase.h"

namespace Nuvrel::GUI
{

/// The base of every top-level window that creates its native window: frames, tool windows and dialogs.
///
/// A subclass implements Create with one of the protected creation functions, and builds its contents in the OnCreate
/// of an events target of its own. Tab moves the focus among the controls; the other keys go to the keyboard target.
class CWindow : public CWindowBase, public virtual ICreatableWindow
{
public:
    ~CWindow() override;

    bool CreateInWindow(IWindow& parent) override { return Create(parent.GetHandle()); }
    bool CreateInWidget(IWidget& parent) override { return Create(parent.GetHandle()); }
    bool CreateInLightWidget(ILightWidget& parent) override;

    virtual IWidgetEventsTarget& GetEventsTarget() { return nativeEventsHandler; }

    /// Keys that the target does not want get default processing.
    virtual IKeyboardTarget& GetKeyboardTarget() { return nativeKeyboardTarget; }

    /// Serves the thread's messages until the native window is gone. An owner that is disabled meanwhile gets its
    /// former state and the focus back. A WM_QUIT does not end the loop, and is posted again when that is over.
    void RunModal(bool disableOwner);

    /// Moves the focus to the next enabled tab stop among the siblings of the focused control: up the z-order, which
    /// is the order of their creation, or down it while Shift is held.
    void FocusNextControl();

protected:
    // Each destroys the native window that there may already be, and tells whether it made a new one.

    /// An overlapped window with the background of a document.
    bool CreateFrameWindow(HWND owner, DWORD extraStyle = 0, DWORD extendedStyle = 0);

    /// An overlapped window with the background of a dialog.
    bool CreateDialogWindow(HWND owner, DWORD extraStyle = 0);

    /// A frame window with a small caption and no place in the task bar.
    bool CreateToolWindow(HWND owner) { return CreateFrameWindow(owner, 0, WS_EX_TOOLWINDOW); }

    /// A window of any registered class. The object never sees its WM_CREATE.
    bool CreateWithClass(DWORD extendedStyle, const char* className, const char* windowName, DWORD style, HWND owner);

    void HandleNativeEvent(INativeEvent& event) override;

private:
    struct CWindowClass;

    static LRESULT CALLBACK CreationWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateOverlappedWindow(const CWindowClass& windowClass, HWND owner, DWORD extraStyle, DWORD extendedStyle);
    HWND CreateAtStoredPlace(DWORD extendedStyle, const char* className, const char* windowName, DWORD style,
                             HWND owner, CWindow* creationParameter);

    // Each tells whether the message is one of its kind and has been dealt with.
    bool HandleWindowMessage(INativeEvent& event);
    bool HandleKeyboardMessage(INativeEvent& event);

    void HandleCreate(INativeEvent& event);
    bool OfferKey(const IKeyEvent& key, void (IKeyboardTarget::*handler)(const IKeyEvent&));

    CNativeWidgetEventsHandler nativeEventsHandler{*this};
    CNativeKeyboardTarget nativeKeyboardTarget{*this};
};

} // namespace Nuvrel::GUI
