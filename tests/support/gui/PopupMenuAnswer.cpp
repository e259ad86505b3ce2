/*
 * Waits for a popup menu through a CModalAnswer, reads the whole menu into a tree, and turns the
 * wanted path into key presses for the menu's own modal loop. The tree is kept, so a test can look
 * at the items after the menu has closed.
 */
#include "support/gui/PopupMenuAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace Nuvrel::Testing
{
namespace
{

constexpr const char* separatorText = "-";

CSeenMenuItem ReadItem(HMENU menu, int position)
{
    char text[1024] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = sizeof text;
    // TRUE makes the number a position and not a command id. Longer texts are cut to fit the
    // buffer.
    GetMenuItemInfoA(menu, position, TRUE, &info);

    if (info.fType & MFT_SEPARATOR)
    {
        return {separatorText, true, false, {}};
    }
    // An item without a sub-menu has a null handle here. GetMenuItemCount then gives -1, so
    // ReadMenu returns an empty list and the recursion ends.
    return {text, !(info.fState & MFS_DISABLED), (info.fState & MFS_CHECKED) != 0, ReadMenu(info.hSubMenu)};
}

/// Appends the keys that lead from the first item of a menu to the wanted one, and choose it. False if none do.
bool AppendKeys(const std::vector<CSeenMenuItem>& items, std::span<const std::string> path, std::vector<UINT>& keys)
{
    // The path must not be empty. The caller checks that, and the recursion goes on only while
    // more than one text is left.
    const auto found = std::ranges::find(items, path.front(), &CSeenMenuItem::text);
    if (found == items.end() || !found->enabled)
    {
        return false;
    }

    // The arrow keys skip separators, so these are not counted. In "Open, -, Save, Presets [A, B]"
    // the path Presets, B gives Down, Down, Right for Presets, then Down, Return for B, as Right
    // opens the sub-menu at its first item.
    const auto steps =
        std::count_if(items.begin(), found, [](const CSeenMenuItem& item) { return item.text != separatorText; });
    keys.insert(keys.end(), steps, VK_DOWN);
    keys.push_back(path.size() == 1 ? VK_RETURN : VK_RIGHT);
    // A path that ends at an item with a sub-menu fails, since Return would open it and choose
    // nothing. The keys gathered so far stay in the list, and the caller replaces them.
    return path.size() == 1 ? found->subMenu.empty() : AppendKeys(found->subMenu, path.subspan(1), keys);
}

} // namespace

std::vector<CSeenMenuItem> ReadMenu(HMENU menu)
{
    std::vector<CSeenMenuItem> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
    {
        items.push_back(ReadItem(menu, position));
    }
    return items;
}

std::string DescribeMenu(const std::vector<CSeenMenuItem>& items)
{
    std::string description;
    for (const CSeenMenuItem& item : items)
    {
        description += description.empty() ? "" : ", ";
        description += item.checked ? "*" : "";
        description += item.enabled ? item.text : "(" + item.text + ")";
        description += item.subMenu.empty() ? "" : " [" + DescribeMenu(item.subMenu) + "]";
    }
    return description;
}

// #32768 is the system's class for menu windows. Sub-menus have it too, so once one menu has been
// shown, further ones are ignored.
CPopupMenuAnswer::CPopupMenuAnswer(std::vector<std::string> path)
    : path(std::move(path)), answer([this](HWND window) { return !shown && ReadClassName(window) == "#32768"; },
                                    [this](HWND window) { Answer(window); })
{
}

void CPopupMenuAnswer::Answer(HWND menuWindow)
{
    shown = true;
    seen = ReadMenu(reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0)));

    // Home selects the first item, from which the steps are counted.
    std::vector<UINT> keys{VK_HOME};
    if (path.empty() || !AppendKeys(seen, path, keys))
    {
        EXPECT_TRUE(path.empty()) << testing::PrintToString(path) << " cannot be chosen in: " << DescribeMenu(seen);
        keys = {VK_ESCAPE};
    }
    for (const UINT key : keys)
    {
        // Posted, because this runs inside the menu's loop, which takes up the keys after the
        // answer has returned.
        PostMessageA(menuWindow, WM_KEYDOWN, key, 0);
    }
}

} // namespace Nuvrel::Testing
