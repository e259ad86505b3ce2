#pragma once

#include "gui/controls/TextEditBoxBase.h"
#include "gui/objects/Lifetime.h"
#include "gui/toplevel/Window.h"

#include <memory>

namespace Nuvrel::DataModel::GUIWidgets
{

/// A small modeless window around one edit box, in which a value is typed instead of dragged.
///
/// Enter and a loss of the focus write the text and close the window. Escape, `Destroy` and deleting the dialog close
/// it and drop what has not been written yet. The source is captured for as long as the window exists.
///
/// A dialog that closes while it holds the focus, by Enter, Escape or its opener, gives the focus to the object that
/// its opener names, so that the control it was opened from hears the wheel and the keys at once. Closed by a move of
/// the focus elsewhere, it leaves the focus where the user put it.
class CFineEditDialog : public GUI::CWindow, public GUI::CWidgetEventsTarget
{
public:
    ~CFineEditDialog() override;

    bool Create(HWND owner) override { return CreateToolWindow(owner); }
    void Destroy() override;
    GUI::IWidgetEventsTarget& GetEventsTarget() override { return *this; }

    /// The object that takes the focus back, or null for none. It must outlive the dialog, or be taken back first.
    void SetFocusReturn(GUI::IObject* object) { focusReturn = object; }

    bool OnCreate(const GUI::IWindowCreateEvent& event) override;
    void OnDestroy(const GUI::IEvent& event) override;

protected:
    /// The source must outlive the dialog.
    CFineEditDialog(Core::ICapture& source, std::unique_ptr<GUI::Widgets::CTextEditBoxBase> box);

    GUI::Widgets::CTextEditBoxBase& GetEditBox() const { return *editBox; }

private:
    /// The title of the window.
    virtual const char* GetEditedName() const = 0;

    void LayOut(GUI::IWidget& content);
    void WatchForClosing();
    void StopWatching();
    void DestroyNow() { Destroy(); }
    void DestroyIfNotFocused();

    bool HoldsFocus() const;

    Core::ICapture& capture;
    const std::unique_ptr<GUI::Widgets::CTextEditBoxBase> editBox;
    GUI::IObject* focusReturn = nullptr;
    Core::CCallbackHelper boxFocusSubscription;
    Core::CCallbackHelper enterSubscription;
    Core::CCallbackHelper windowFocusSubscription;
    GUI::CLifetime lifetime;
};

} // namespace Nuvrel::DataModel::GUIWidgets
