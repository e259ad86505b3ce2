#pragma once

#include "gui/toplevel/HotKey.h"
#include "gui/toplevel/WindowRoot.h"

#include <list>

namespace Nuvrel::GUI
{

/// A top-level window that is bound to a native one: it receives its messages, and destroys it when it is deleted.
///
/// The events of SetVisible and SetEnabled fire at once, while the native window changes only when its thread next
/// serves its queue. Enter presses the default button, if there is one, before anyone else sees the key.
class CWindowBase : public CWindowRoot
{
public:
    /// Until a size is set it is CW_USEDEFAULT both ways, which leaves the choice to the system.
    CWindowBase() : CWindowRoot({CW_USEDEFAULT, CW_USEDEFAULT}) {}
    ~CWindowBase() override;

    /// Without a native window, both give the stored outer size.
    C2DSize GetSize() const override;
    C2DSize GetClientSize() const override;

    /// Moves the widget's native window into this one. The window is fitted at the next change of the widget's size.
    void SetContentWidget(Core::TOwnership<IWidget> content) override;

    /// Subclasses the native window. Without a content widget, a widget around that very window becomes the content:
    /// resizing it resizes the client area.
    void Attach(HWND window);

    /// Lets the native window go without destroying it. Commands still waiting in the invoker are discarded.
    void Detach();

protected:
    bool PreDispatch(INativeEvent& event) override;

    /// Default processing. An override passes on to this one the messages that it does not consume.
    void HandleNativeEvent(INativeEvent& event) override;

    /// Destroys the native window without hearing of it. For a destructor whose members must not receive another
    /// message.
    void DetachAndDestroy();

    /// Has the system send WM_HOTKEY for a virtual key with these MOD_ flags, for as long as this native window lasts.
    bool AddHotKey(UINT modifiers, UINT key);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void ApplyVisible(bool show) override;
    void ApplyEnabled(bool enable) override;
    bool HandleDialogKey(WPARAM key);
    void LeaveContent();

    std::list<CHotKey> hotKeys;
};

} // namespace Nuvrel::GUI
