/*
 * Runs native buttons, a check box and a drop-down list in a real test window. The tests act on a
 * control through its own methods, simulated mouse and keys, or raw window messages, then compare
 * what listeners and handlers heard with what the window itself reports. The two small classes
 * below act as their own event handlers and write each call into a list of strings, which lets a
 * test check the order of calls as well as their number.
 */
#include "graphics/text/SharedFont.h"
#include "gui/controls/Button.h"
#include "gui/controls/CheckBoxBase.h"
#include "gui/controls/DropDownListWidgetBase.h"
#include "gui/handles/NativeHandles.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/Keyboard.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI::Widgets
{
namespace
{

using namespace Testing;
using testing::ElementsAre;

// OnClick writes down the state it finds during the call, so a toggle that came after the handler
// would show up as the wrong word.
class CCheckBox final : public CCheckBoxBase, private IButtonEventsHandler
{
public:
    std::vector<std::string> heard;

private:
    IButtonEventsHandler& GetEventsHandler() override { return *this; }
    void OnClick() override { heard.push_back(IsChecked() ? "on" : "off"); }
};

class CList final : public CDropDownListWidgetBase, private IDropDownListEventsHandler
{
public:
    std::vector<std::string> heard;

private:
    IDropDownListEventsHandler& GetEventsHandler() override { return *this; }
    void OnSelectionAccepted() override { heard.push_back("accepted"); }
    void OnSelectionChanged(int index) override { heard.push_back(std::to_string(index)); }
    void OnSelectionCancelled() override { heard.push_back("cancelled"); }
};

TEST(Button, TheMouseEnterAndSpaceEachClickItOnce)
{
    const CTestWindow window;
    CButton button;
    // Subscribed before the window exists, so not even the first click is missed. Each TakeCount
    // below expects just the clicks since the one before it.
    CEventCounter clicks(button.GetClickEvents());
    ASSERT_TRUE(button.CreateInWidget(window.GetWidget()));
    EXPECT_EQ(button.GetSize(), C2DSize(75, 23));
    EXPECT_FALSE(HasWindowStyleBits(button.GetHandle(), BS_DEFPUSHBUTTON));

    CMouse(button.GetHandle()).Click({10, 10});
    EXPECT_EQ(clicks.TakeCount(), 1);
    EXPECT_TRUE(HasWindowStyleBits(button.GetHandle(), BS_DEFPUSHBUTTON)) << "it has the focus now";

    for (const UINT key : {VK_RETURN, VK_SPACE})
    {
        PressKey(button.GetHandle(), key);
        EXPECT_EQ(clicks.TakeCount(), 1) << key;
    }

    // Sent by hand in the form a button uses towards its parent: the code in the high word, the
    // button's handle in lParam. A double-click notification must not count as one more click.
    SendMessageA(window.GetHandle(), WM_COMMAND, MAKEWPARAM(0, BN_DOUBLECLICKED),
                 reinterpret_cast<LPARAM>(button.GetHandle()));
    EXPECT_EQ(clicks.TakeCount(), 0);
}

TEST(Button, ItsCaptionIsKeptForTheWindowAndReadBackFromIt)
{
    const CTestWindow window;
    CButton button;
    button.SetText("Ok");
    ASSERT_TRUE(button.CreateInWidget(window.GetWidget()));
    EXPECT_EQ(ReadWindowText(button.GetHandle()), "Ok");

    // The text changes in the window alone, so GetText has to ask the window and not return the
    // "Ok" set earlier.
    WriteWindowText(button.GetHandle(), "Cancel");
    EXPECT_EQ(button.GetText(), "Cancel");
}

TEST(Button, AListenerMayDeleteIt)
{
    const CTestWindow window;
    auto button = std::make_unique<CButton>();
    ASSERT_TRUE(button->CreateInWidget(window.GetWidget()));
    const HWND handle = button->GetHandle();
    // The button dies while it is still announcing its click, so its code may not touch any member
    // after that. The handle is copied beforehand because the button can't be asked later.
    const auto subscription = button->GetClickEvents().Subscribe([&] { button.reset(); });

    KeyDown(handle, VK_RETURN);
    EXPECT_FALSE(IsWindow(handle));
}

TEST(CheckBox, AClickTogglesItThenTellsTheHandlerThenTheListeners)
{
    const CTestWindow window;
    CCheckBox box;
    const auto subscription = box.GetClickEvents().Subscribe([&] { box.heard.push_back("listener"); });
    box.SetPushLike(true);
    ASSERT_TRUE(box.CreateInWidget(window.GetWidget()));
    EXPECT_TRUE(HasWindowStyleBits(box.GetHandle(), BS_PUSHLIKE));

    // Setting the state from code is silent. The mouse click then turns the box off and Enter
    // turns it on again, which gives the two pairs below.
    box.SetChecked(true);
    CMouse(box.GetHandle()).Click({5, 5});
    PressKey(box.GetHandle(), VK_RETURN);
    EXPECT_THAT(box.heard, ElementsAre("off", "listener", "on", "listener"));

    box.SetPushLike(false);
    EXPECT_FALSE(HasWindowStyleBits(box.GetHandle(), BS_PUSHLIKE));
}

TEST(DropDownList, OnlyTheUsersChoicesReachTheHandler)
{
    const CTestWindow window;
    CList list;
    list.SetSize({100, 100});
    EXPECT_EQ(list.GetCount(), 0);
    ASSERT_TRUE(list.CreateInWidget(window.GetWidget()));

    for (const char* item : {"Flow", "Spare", "Trigger"})
        list.AddString(item);
    // Deleting returns the number of items left, inserting the index of the new one. The view
    // covers four of the five letters, so "Loop" must be stored without reading on to the
    // terminator.
    EXPECT_EQ(list.DeleteString(1), 2);
    EXPECT_EQ(list.InsertString(1, std::string_view("Loops", 4)), 1);
    list.SetCurrentSelection(0);
    EXPECT_TRUE(list.heard.empty());

    // Down moves the selection from 0 to 1; acceptance is reported before the new index.
    PressKey(list.GetHandle(), VK_DOWN);
    EXPECT_THAT(std::exchange(list.heard, {}), ElementsAre("accepted", "1"));
    EXPECT_EQ(list.GetCurrentSelection(), 1);
    EXPECT_EQ(ReadWindowText(list.GetHandle()), "Loop");

    // Opening and closing the list without a choice counts as a cancellation.
    SendMessageA(list.GetHandle(), CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageA(list.GetHandle(), CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_THAT(list.heard, ElementsAre("cancelled"));

    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(SystemControl, ShowsItsOwnFontAndOnlyBorrowsAnyOther)
{
    const CTestWindow window;
    Graphics::CFont font(Graphics::GetDefaultGUIFontDescription());
    {
        CList list;
        ASSERT_TRUE(list.CreateInWidget(window.GetWidget()));
        EXPECT_EQ(list.GetFont().GetHandle(), GetStockObject(DEFAULT_GUI_FONT));

        font.SetHeight(31);
        list.SetFont(font);
        // Creating the list a second time must carry over the font set in between.
        ASSERT_TRUE(list.CreateInWidget(window.GetWidget()));
        EXPECT_EQ(list.GetFont().GetHeight(), 31);

        font.SetHeight(17);
        // This font arrives by message only, so GetFont must reflect what the window was told.
        SendMessageA(list.GetHandle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.GetHandle()), FALSE);
        EXPECT_EQ(list.GetFont().GetHeight(), 17);
    }
    // The list is destroyed by now, yet the font it borrowed must still be a live GDI object;
    // GetObjectType returns 0 for a deleted one.
    EXPECT_EQ(GetObjectType(font.GetHandle()), static_cast<DWORD>(OBJ_FONT));
}

} // namespace
} // namespace Nuvrel::GUI::Widgets
