/*
 * Opens the about box from skins written to a temporary folder and checks its size, title, owner
 * and ways of closing. Open writes the skin and then creates the dialog in the host window, so
 * product info and defines have to be set before it. The later steps drive real windows with
 * clicks, a key press or the modal loop.
 */
#include "skinui/window/GUISkinAboutDialog.h"
#include "support/foundation/TempFolder.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/Keyboard.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"

#include <gtest/gtest.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;

class AboutDialogTest : public testing::Test
{
protected:
    bool Open(const char* skin)
    {
        folder.Write("about.xml", skin);
        return dialog.CreateInWidget(host.GetWidget());
    }

    // Declared before the dialog, whose initializer takes its path from this folder. Members are
    // destroyed in reverse order, so the dialog goes before its host window and its skin's folder.
    const CTempFolder folder;
    const CTestWindow host;
    CGUISkinAboutDialog dialog{folder.GetPath("about.xml").GetCString()};
};

TEST_F(AboutDialogTest, BoxFitsASkinThatKnowsTheProduct)
{
    dialog.SetProductInfo(DataModel::Objects::CProductInfo("Maker", "1", "5", "0", "80"));
    dialog.SetDefine("SHADE", "#0000FF");
    ASSERT_TRUE(Open("<SKIN width='$SOFTWARE_NAME$$SOFTWARE_VERSION$$SOFTWARE_COPYRIGHT$' height='$SOFTWARE_COMMENT$' "
                     "background_color='$SHADE$'/>"));
    dialog.SetVisible(true);

    EXPECT_STREQ(dialog.GetTitle(), "About 1");
    EXPECT_EQ(dialog.GetOwnerHandle(), host.GetHandle());
    EXPECT_TRUE(GetWindowLongA(dialog.GetHandle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(dialog.GetClientSize(), Core::C2DSize(150, 80));
    EXPECT_EQ(CaptureWindow(dialog.GetHandle()).CountColor(0x0000FF), 150 * 80);
}

TEST_F(AboutDialogTest, BoxFollowsASkinThatResizesItself)
{
    ASSERT_TRUE(Open("<SKIN><PARAM id='wide' max='1'/><PARAM_LINK from='wide' to='c.width' formula='150+50*x'/>"
                     "<COLUMN><INVISIBLE_PARAM_BUTTON param_id='wide' positions_count='2' width='10' height='10'/>"
                     "<CELL id='c' height='70'/></COLUMN></SKIN>"));
    // The parameter starts at 0, so the width is 150 + 50 * 0; the height is the button's 10 plus
    // the cell's 70.
    EXPECT_EQ(dialog.GetClientSize(), Core::C2DSize(150, 80));

    // The button, centred in the column, is drawn by the window that hosts the skin's window-less widgets.
    const HWND skin = GetWindow(dialog.GetHandle(), GW_CHILD);
    CMouse(ChildWindowFromPoint(skin, {75, 5})).Click({75, 5});
    PumpMessages();
    EXPECT_EQ(dialog.GetClientSize(), Core::C2DSize(200, 80));
}

TEST_F(AboutDialogTest, SkinClosesTheBoxOnlyAfterTheClick)
{
    ASSERT_TRUE(Open("<SKIN width='150' height='80' right_click_action='CloseWindow'/>"));
    EXPECT_STREQ(dialog.GetTitle(), "About ");

    // The click only requests the close, so the window still exists after it. RunModal carries the
    // close out and leaves the host enabled.
    CMouse(GetWindow(dialog.GetHandle(), GW_CHILD)).Click({5, 5}, CMouse::EButton::Right);
    EXPECT_TRUE(dialog.IsCreated());

    dialog.RunModal();
    EXPECT_FALSE(dialog.IsCreated());
    EXPECT_TRUE(IsWindowEnabled(host.GetHandle()));
}

TEST_F(AboutDialogTest, BadSkinFailsTheCreationAndEscapeClosesAGoodOne)
{
    const CMessageBoxAnswer report;
    EXPECT_FALSE(dialog.CreateInWidget(host.GetWidget())) << "without a file";
    EXPECT_FALSE(Open("<SKIN right_click_action='nope'/>"));
    EXPECT_FALSE(dialog.IsCreated());

    ASSERT_TRUE(Open("<SKIN width='150' height='80'/>"));
    PressKey(dialog.GetHandle(), VK_ESCAPE);
    EXPECT_FALSE(dialog.IsCreated());
}

} // namespace
} // namespace Nuvrel::AppEngine
