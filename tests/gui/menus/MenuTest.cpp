/*
 * Checks menus against the native menu the system holds. Describe reads that menu back as text, in
 * which a hyphen is a separator, a star a check mark, round brackets a disabled item and square
 * ones a sub-menu. Commands are then run in two ways: by handing a menu message to
 * RunMenuCommandMessage directly, and by tracking the popup while a helper makes the choice.
 * Counters in the actions tell which of them ran.
 */
#include "gui/menus/Menu.h"

#include "gui/menus/PopupMenu.h"
#include "gui/toplevel/FrameWindow.h"
#include "support/gui/PopupMenuAnswer.h"

#include <gtest/gtest.h>

namespace Nuvrel::GUI
{
namespace
{

using DataModel::Objects::CAction;
using Testing::CPopupMenuAnswer;

class CCountingAction final : public CAction
{
public:
    explicit CCountingAction(const char* name)
    {
        GetInfo().SetName(name);
        // The command holds the address of this object, so the action has to stay where it was
        // constructed.
        SetCommand([this] { ++runs; });
    }

    int runs = 0;
};

std::string Describe(const IMenu& menu)
{
    return Testing::DescribeMenu(Testing::ReadMenu(menu.GetHandle()));
}

MSG MakeCommand(HMENU menu, int position, UINT message = WM_MENUCOMMAND)
{
    // This message carries the position of the item and the handle of the menu it is in, not an
    // item identifier. Position 1 can therefore mean different items in different menus.
    return {nullptr, message, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(menu), 0, {}};
}

/// Open, a separator, a plain item, and a borrowed sub-menu with a plain item and Save.
class MenuTest : public testing::Test
{
protected:
    MenuTest()
    {
        subMenu.AddItem("First");
        subMenu.AddAction(save);
        menu.AddAction(open);
        menu.AddSeparator();
        menu.AddItem("Plain");
        menu.AddSubMenu(subMenu);
    }

    int Track()
    {
        CFrameWindow owner;
        EXPECT_TRUE(owner.Create(nullptr));
        return menu.Track(*owner.GetContentWidget(), {40, 40});
    }

    // The menus refer to the actions, and the popup to the sub-menu, so the order matters: the
    // popup is destroyed first and the actions last.
    CCountingAction open{"Open"};
    CCountingAction save{"Save"};
    CMenu subMenu{"More"};
    CPopupMenu menu;
};

TEST_F(MenuTest, ItemsAreAppendedAndNumberedByPosition)
{
    // An item without a name is accepted and takes position 4. The search below compares just the
    // beginning of the text, leaving open how such an item reads.
    menu.AddItem(nullptr);

    EXPECT_EQ(Describe(menu).rfind("Open, -, Plain, More [First, Save], ", 0), 0u);
    // The identifier is the position plus one, so the first item has 1 and not 0.
    EXPECT_EQ(GetMenuItemID(menu.GetHandle(), 2), 3u);
    EXPECT_EQ(menu.GetItemAction(0), &open);
    for (const int position : {-1, 1, 2, 3, 9})
    {
        EXPECT_EQ(menu.GetItemAction(position), nullptr) << position;
    }
}

TEST_F(MenuTest, ItemFollowsItsActionAndKeepsItsCheckMark)
{
    menu.SetItemChecked(0, true);
    open.SetEnabled(false);
    // Two items now follow one action. The enabled state is the action's and shows in both, while
    // the check mark belongs to the item and shows in the first alone.
    menu.AddAction(open);
    EXPECT_EQ(Describe(menu), "*(Open), -, Plain, More [First, Save], (Open)");

    open.SetEnabled(true);
    EXPECT_EQ(Describe(menu), "*Open, -, Plain, More [First, Save], Open");

    menu.RemoveAll(false);
    menu.AddItem("Unrelated");
    // The new item sits at the position the action's item had. A link that outlived the removal
    // would grey it.
    open.SetEnabled(false);
    EXPECT_EQ(Describe(menu), "Unrelated");
}

TEST_F(MenuTest, RemovalDestroysOwnedSubMenusAndEmptiesBorrowedOnesOnlyWhenRecursive)
{
    auto owned = std::make_unique<CMenu>("Owned");
    const HMENU ownedHandle = owned->GetHandle();
    {
        CMenu parent;
        parent.AddSubMenu(std::move(owned));
        // The system destroys a menu's sub-menus along with it, so a borrowed one has to be taken
        // out before its parent goes.
        parent.AddSubMenu(subMenu);
    }
    EXPECT_FALSE(IsMenu(ownedHandle));
    EXPECT_EQ(Describe(subMenu), "First, Save");

    menu.RemoveAll(true);
    EXPECT_EQ(Describe(menu), "");
    EXPECT_EQ(GetMenuItemCount(subMenu.GetHandle()), 0);
}

TEST_F(MenuTest, CommandsThatNameNoItemOfOursRunNothing)
{
    // Its data is no address at all.
    const HMENU foreign = CreatePopupMenu();
    AppendMenuA(foreign, MF_OWNERDRAW, 1, reinterpret_cast<const char*>(42));

    // The calls try a menu of someone else, a separator, a position past the end, and a valid
    // position under another message.
    EXPECT_EQ(RunMenuCommandMessage(MakeCommand(foreign, 0)), noMenuItem);
    EXPECT_EQ(RunMenuCommandMessage(MakeCommand(menu.GetHandle(), 1)), noMenuItem);
    EXPECT_EQ(RunMenuCommandMessage(MakeCommand(menu.GetHandle(), 9)), noMenuItem);
    EXPECT_EQ(RunMenuCommandMessage(MakeCommand(menu.GetHandle(), 0, WM_COMMAND)), noMenuItem);
    EXPECT_EQ(open.runs, 0);
    DestroyMenu(foreign);
}

TEST_F(MenuTest, TrackingRunsTheChosenActionAndGivesItsPositionInItsOwnMenu)
{
    const struct
    {
        std::vector<std::string> choice;
        int position;
        int opened;
        // Save is reported as 1, its position in the sub-menu, although the sub-menu itself is at
        // 3. A plain item gives its position without running anything, and an empty choice
        // dismisses the menu.
        int saved;
    } cases[] = {{{"Open"}, 0, 1, 0}, {{"Plain"}, 2, 0, 0}, {{"More", "Save"}, 1, 0, 1}, {{}, noMenuItem, 0, 0}};

    for (const auto& [choice, position, opened, saved] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(choice));
        // The answer has to be in place before tracking starts, since Track returns only once the
        // menu has closed.
        const CPopupMenuAnswer answer(choice);
        open.runs = save.runs = 0;

        EXPECT_EQ(Track(), position);
        EXPECT_TRUE(answer.WasShown());
        EXPECT_EQ(open.runs, opened);
        EXPECT_EQ(save.runs, saved);
    }
}

TEST_F(MenuTest, TrackingPassesAForeignCommandOnToItsWindow)
{
    CFrameWindow owner;
    ASSERT_TRUE(owner.Create(nullptr));
    int commands = 0;
    const auto subscription = owner.GetEvents().Subscribe([&](const IEvent& event) {
        const UINT message = event.GetNativeEvent().GetMessage();
        commands += message == WM_MENUCOMMAND;
        if (message == WM_EXITMENULOOP)
        {
            // A command that names no menu is queued just as the menu closes. If Track took it for
            // its own result, the window would not see it and the count would stay 0.
            PostMessageA(owner.GetHandle(), WM_MENUCOMMAND, 0, 0);
        }
    });
    const CPopupMenuAnswer dismiss;

    EXPECT_EQ(menu.Track(*owner.GetContentWidget(), {40, 40}), noMenuItem);
    EXPECT_EQ(commands, 1);
}

} // namespace
} // namespace Nuvrel::GUI
