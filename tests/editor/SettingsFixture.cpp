/*
 * Reads native windows into snapshots and drives them with window messages and keys.
 * ReadControlLines collects the visible buttons, edit boxes and lists, groups them by their
 * vertical position and sorts each line from the left; ReadControls flattens the result. Snapshots
 * are not updated later, so a test must read again to see a change. ClickButton and ChooseListItem
 * handle the queued messages before they return, so their effects can be checked at once.
 */
#include "editor/SettingsFixture.h"

#include "support/gui/Keyboard.h"
#include "support/gui/MessagePump.h"
#include "support/gui/ModalAnswer.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

namespace Nuvrel::Testing
{
namespace
{

constexpr int lineTolerance = 6;

struct CSearch
{
    HWND root;
    std::vector<CSeenControl> found;
};

std::string ReadText(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

BOOL CALLBACK Collect(HWND window, LPARAM search)
{
    auto& into = *reinterpret_cast<CSearch*>(search);
    const std::string className = ReadClassName(window);
    // IsWindowVisible is also false below a hidden parent, so the controls of a hidden page drop
    // out.
    if (!IsWindowVisible(window) || (className != "Button" && className != "Edit" && className != "ComboBox"))
    {
        return TRUE;
    }
    CSeenControl control{window, className, ReadText(window), IsWindowEnabled(window) != FALSE};
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    control.pushLike = className == "Button" && (style & BS_PUSHLIKE);
    control.checked = className == "Button" && SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
    GetWindowRect(window, &control.bounds);
    // Moves both corners of the rectangle from the screen into the client area of the searched
    // window.
    MapWindowPoints(nullptr, into.root, reinterpret_cast<POINT*>(&control.bounds), 2);
    into.found.push_back(control);
    return TRUE;
}

int Middle(const CSeenControl& control)
{
    return (control.bounds.top + control.bounds.bottom) / 2;
}

} // namespace

bool CSeenControl::IsCheckBox() const
{
    if (className != "Button")
    {
        return false;
    }
    // Asks the live window, so the handle must still exist. BS_PUSHLIKE lies outside the type
    // mask, so a check box that looks like a button counts too.
    const auto type = static_cast<DWORD>(GetWindowLongA(handle, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

std::vector<std::vector<CSeenControl>> ReadControlLines(HWND window)
{
    PumpMessages();
    CSearch search{window, {}};
    EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&search));
    std::ranges::sort(search.found, {}, Middle);

    std::vector<std::vector<CSeenControl>> lines;
    for (const CSeenControl& control : search.found)
    {
        // Compared with the line's first control, not its last: middles at 100, 104 and 107 give
        // one line of 100 and 104 and a second that starts at 107. This relies on the sort by
        // middle above.
        if (lines.empty() || std::abs(Middle(lines.back().front()) - Middle(control)) > lineTolerance)
        {
            lines.emplace_back();
        }
        lines.back().push_back(control);
    }
    for (auto& line : lines)
    {
        std::ranges::sort(line, {}, [](const CSeenControl& control) { return control.bounds.left; });
    }
    return lines;
}

std::vector<CSeenControl> ReadControls(HWND window)
{
    std::vector<CSeenControl> all;
    for (const auto& line : ReadControlLines(window))
    {
        all.insert(all.end(), line.begin(), line.end());
    }
    return all;
}

HWND FindChild(HWND parent, const char* className, const char* text)
{
    // Each child is tested before its own children, and hidden windows count too.
    for (HWND child = nullptr; (child = FindWindowExA(parent, child, nullptr, nullptr));)
    {
        if (ReadClassName(child) == className && (!text || ReadText(child) == text))
        {
            return child;
        }
        if (const HWND inner = FindChild(child, className, text))
        {
            return inner;
        }
    }
    return nullptr;
}

std::vector<std::string> ReadListItems(HWND list)
{
    std::vector<std::string> items;
    const auto count = static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
    {
        char text[256] = {};
        // The message takes no buffer size, so an entry must be shorter than 256 characters.
        SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

int GetListSelection(HWND list)
{
    return static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
}

void ClickButton(HWND button)
{
    SendMessageA(button, BM_CLICK, 0, 0);
    PumpMessages();
}

void ChooseListItem(HWND list, int item)
{
    SendMessageA(list, CB_SETCURSEL, item, 0);
    const auto id = static_cast<WPARAM>(GetDlgCtrlID(list));
    // CB_SETCURSEL does not notify the parent, so the message that a user's choice would cause is
    // sent by hand.
    SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    PumpMessages();
}

void EnterText(HWND edit, const std::string& text)
{
    SetFocus(edit);
    // Selects the whole text, so that typing replaces it instead of adding to it.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    TypeText(edit, text);
    PressKey(edit, VK_RETURN);
}

std::vector<std::string> ReadTabTitles(HWND tabs)
{
    std::vector<std::string> titles;
    const auto count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index)
    {
        char text[256] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
        titles.emplace_back(text);
    }
    return titles;
}

CSettingsObjects::CSettingsObjects()
{
    using DataModel::Objects::CParamInfo;
    using DataModel::Objects::EParamType;
    // Gain is index 0 and Delay index 1. Tests address rows by this order, and `settings` starts
    // with one entry for each.
    params.Append(DataModel::Objects::CCaptureParam(CParamInfo(EParamType::Real, -24, 24, 0, "Gain", "dB")));
    params.Append(DataModel::Objects::CCaptureParam(CParamInfo(EParamType::Real, 0, 300, 20, "Delay")));
}

} // namespace Nuvrel::Testing
