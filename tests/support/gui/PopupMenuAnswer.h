#pragma once

#include "support/gui/ModalAnswer.h"

#include <vector>

namespace Nuvrel::Testing
{

/// An item of a native menu.
struct CSeenMenuItem
{
    std::string text; ///< "-" for a separator.
    bool enabled = true;
    bool checked = false;
    std::vector<CSeenMenuItem> subMenu;
};

/// All items of a native menu and of its sub-menus.
std::vector<CSeenMenuItem> ReadMenu(HMENU menu);

/// The items on one line, such as "Open, -, (Undo), *Loop, Presets [A, B]": brackets hold a sub-menu, parentheses a
/// disabled item, and a star marks a checked one.
std::string DescribeMenu(const std::vector<CSeenMenuItem>& items);

/// Answers the next popup menu with the keyboard.
class CPopupMenuAnswer
{
public:
    /// Chooses the item that these texts lead to through the sub-menus. With none, the menu is dismissed; so it is,
    /// and the test fails, if there is no such item or it is disabled.
    explicit CPopupMenuAnswer(std::vector<std::string> path = {});

    bool WasShown() const { return shown; }
    const std::vector<CSeenMenuItem>& GetSeen() const { return seen; }

private:
    void Answer(HWND menuWindow);

    std::vector<std::string> path;
    std::vector<CSeenMenuItem> seen;
    bool shown = false;
    CModalAnswer answer;
};

} // namespace Nuvrel::Testing
