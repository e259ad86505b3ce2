#pragma once

#include "foundation/text/TextView.h"
#include "gui/controls/SystemControl.h"

namespace Nuvrel::GUI
{

/// Acts on what the user does with a drop-down list.
class IDropDownListEventsHandler
{
public:
    virtual ~IDropDownListEventsHandler() = default;

    /// The user has settled on an item.
    virtual void OnSelectionAccepted() = 0;
    virtual void OnSelectionChanged(int index) = 0;

    /// The user has left the list without choosing.
    virtual void OnSelectionCancelled() = 0;
};

namespace Widgets
{

/// The system's drop-down list. The height that it is given is that of the open list.
///
/// The items are kept by the window. Their operations give the control's own answer: an index or a count, a negative
/// number for none or on failure, and 0 without a window. None of them calls the events handler.
class CDropDownListWidgetBase : public CSystemControl
{
public:
    /// Reserves room for a long list, whose texts take `bytes` in all.
    int InitStorage(int count, int bytes) { return Ask(CB_INITSTORAGE, count, bytes); }
    int AddString(Core::CTextView text) { return AskWithText(CB_ADDSTRING, 0, text); }
    int InsertString(int index, Core::CTextView text) { return AskWithText(CB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Ask(CB_DELETESTRING, index); }
    int ResetContent() { return Ask(CB_RESETCONTENT); }
    int SetCurrentSelection(int index) { return Ask(CB_SETCURSEL, index); }
    int GetCurrentSelection() const { return Ask(CB_GETCURSEL); }
    int GetCount() const { return Ask(CB_GETCOUNT); }

    /// Sizes the closed box and makes room below it for `rows` items of the open list, which the system would
    /// otherwise squeeze into whatever height the box has. Needs the window, and the font that the items show in.
    void SetSizeWithOpenRows(const Core::C2DSize& closedSize, int rows);

protected:
    virtual IDropDownListEventsHandler& GetEventsHandler() = 0;

    bool CreateNativeWindow(IWidget& parent) override;
    void HandleNativeEvent(INativeEvent& event) override;

private:
    int Ask(UINT message, int first = 0, int second = 0) const;
    int AskWithText(UINT message, int index, Core::CTextView text);
    void OnNotification(WORD code);
};

} // namespace Widgets
} // namespace Nuvrel::GUI
