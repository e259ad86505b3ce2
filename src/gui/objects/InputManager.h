#pragma once

namespace Nuvrel::GUI
{

class ILightWidget;

/// Knows which widget of a window-less tree has the keyboard focus, and which has captured the mouse.
class IInputManager
{
public:
    virtual ~IInputManager() = default;

    /// Tells both widgets, moves the system's focus to the host or away from it, and returns the widget that had it.
    virtual ILightWidget* SetFocusedWidget(ILightWidget* widget) = 0;
    virtual ILightWidget* GetFocusedWidget() const = 0;

    /// Returns the widget that had the capture.
    virtual ILightWidget* SetCapturedWidget(ILightWidget* widget) = 0;
    virtual ILightWidget* GetCapturedWidget() const = 0;
    virtual bool IsCaptured(const ILightWidget* widget) const = 0;

    /// For a widget that is about to leave the tree: takes the focus, the hover and the capture from it and from its
    /// descendants, and tells them that they lost the focus and the mouse.
    virtual void ReleaseBranch(const ILightWidget& branch) = 0;

    /// The same for a widget that is being deleted, without telling anyone.
    virtual void ForgetBranch(const ILightWidget& branch) = 0;
};

} // namespace Nuvrel::GUI
