/*
 * Runs a native combo box through window messages: the list operations go out by way of Ask and
 * AskWithText, and the reflected notifications come back as calls to the events handler.
 */
#include "gui/controls/DropDownListWidgetBase.h"

#include <algorithm>
#include <string>

namespace Nuvrel::GUI::Widgets
{

bool CDropDownListWidgetBase::CreateNativeWindow(IWidget& parent)
{
    return CreateControl(WS_EX_CLIENTEDGE, "ComboBox", "", WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                         parent);
}

void CDropDownListWidgetBase::SetSizeWithOpenRows(const Core::C2DSize& closedSize, int rows)
{
    constexpr int listBorders = 2;
    // A failed query answers with a negative number, which would shrink the box.
    const int rowHeight = std::max(Ask(CB_GETITEMHEIGHT), 0);
    // A closed height of 21 with 8 rows of 16 gives 21 + 128 + 2 = 151.
    SetSize({closedSize.width, closedSize.height + rows * rowHeight + listBorders});
}

void CDropDownListWidgetBase::HandleNativeEvent(INativeEvent& event)
{
    const auto self = WatchLifetime();
    if (event.GetMessage() == Reflected(WM_COMMAND))
        OnNotification(HIWORD(event.GetWParam()));
    // The events handler may have deleted the control during the notification.
    if (self.IsAlive())
        CSystemControl::HandleNativeEvent(event);
}

int CDropDownListWidgetBase::Ask(UINT message, int first, int second) const
{
    return static_cast<int>(Send(message, first, second));
}

int CDropDownListWidgetBase::AskWithText(UINT message, int index, Core::CTextView text)
{
    // The temporary string supplies the terminating null and lives until SendPointer has returned.
    return static_cast<int>(SendPointer(message, index, std::string(text).c_str()));
}

void CDropDownListWidgetBase::OnNotification(WORD code)
{
    switch (code)
    {
    case CBN_SELCHANGE:
        GetEventsHandler().OnSelectionChanged(GetCurrentSelection());
        break;
    case CBN_SELENDOK:
        GetEventsHandler().OnSelectionAccepted();
        break;
    case CBN_SELENDCANCEL:
        GetEventsHandler().OnSelectionCancelled();
        break;
    }
}

} // namespace Nuvrel::GUI::Widgets
