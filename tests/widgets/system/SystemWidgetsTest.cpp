/*
 * Checks the widgets that wrap system controls against the parameter or string that they edit.
 * Each test creates its widget in a real window and drives it with clicks, keys or notifications,
 * then looks at both sides: the value written and what the control shows. A recorder notes the
 * capture as words, so "begin value end" stands for one write inside one capture. It is created or
 * emptied just before the action under test.
 */
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/Keyboard.h"
#include "support/gui/TestWindow.h"
#include "support/gui/ToolText.h"
#include "widgets/system/GUISysParamCheckBox.h"
#include "widgets/system/GUISysParamDropDownList.h"
#include "widgets/system/GUISysParamTextEditBox.h"
#include "widgets/system/GUISysStringEditBox.h"
#include "widgets/system/GUISysTooltips.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;

/// Sends what the list sends to its parent.
void Notify(const CGUISysParamDropDownList& list, WORD code)
{
    // A combo box reports to its parent through WM_COMMAND, with the code in the high word and its
    // handle in lParam. Sending, not posting, means the widget has reacted by the time this
    // returns.
    const HWND handle = list.GetHandle();
    SendMessageA(GetParent(handle), WM_COMMAND, MAKEWPARAM(0, code), reinterpret_cast<LPARAM>(handle));
}

void Fill(CGUISysParamDropDownList& list, int count)
{
    for (int index = 0; index < count; ++index)
        list.AddString(std::to_string(index));
    list.Invalidate();
}

TEST(SysParamCheckBox, IsCheckedAboveTheMiddleAndWritesTheEnds)
{
    const CTestWindow window;
    CCaptureParam level(RealInfo(0, 4, 2.1));
    CGUISysParamCheckBox box(level);
    ASSERT_TRUE(box.CreateInWidget(window.GetWidget()));
    // The middle of 0 to 4 is 2: 2.1 counts as checked, while exactly 2 does not. The click at 2
    // therefore checks the box and writes 4, the upper end.
    EXPECT_TRUE(box.IsChecked());
    level.SetValue(2);
    EXPECT_FALSE(box.IsChecked());

    CCaptureRecorder events(level);
    box.Click();
    EXPECT_EQ(level.GetValue(), 4);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(events.Take(), "begin value end");
    box.Click();
    EXPECT_EQ(level.GetValue(), 0);
}

TEST(SysParamDropDownList, SelectsTheNearestItemAndWritesAnItemsPosition)
{
    const CTestWindow window;
    CCaptureParam level(RealInfo(0, 100, 74));
    CGUISysParamDropDownList list(level);
    ASSERT_TRUE(list.CreateInWidget(window.GetWidget()));
    Fill(list, 3);
    // Three items stand at 0, 50 and 100. 74 is nearer to 50, and 75, halfway between two items,
    // goes to the upper one.
    EXPECT_EQ(list.GetCurrentSelection(), 1);
    level.SetValue(75);
    EXPECT_EQ(list.GetCurrentSelection(), 2);

    CCaptureRecorder events(level);
    PressKey(list.GetHandle(), VK_UP);
    EXPECT_EQ(level.GetValue(), 50);
    EXPECT_EQ(events.Take(), "begin value end");
}

TEST(SysParamDropDownList, ConfirmingCapturesNothingAndAnOnlyItemIsTheStart)
{
    const CTestWindow window;
    CCaptureParam level(RealInfo(10, 100, 74));
    CCaptureRecorder events(level);
    CGUISysParamDropDownList list(level);
    ASSERT_TRUE(list.CreateInWidget(window.GetWidget()));
    Fill(list, 1);

    // Confirming without a change of selection must not write, or the 74 would be lost to the
    // item's 10.
    Notify(list, CBN_SELENDOK);
    EXPECT_EQ(events.Take(), "");
    Notify(list, CBN_SELCHANGE);
    EXPECT_EQ(events.Take(), "begin value end");
    // With one item there are no steps to divide the range by; its position is the start of the
    // range, 10.
    EXPECT_EQ(level.GetValue(), 10);
}

TEST(SysParamTextEditBox, WritesOnEnterAndOnLeavingAndShowsWhatWasTaken)
{
    const CTestWindow window;
    CCaptureParam delay(RealInfo(0, 300, 20));
    CGUISysParamTextEditBox box(delay);
    box.GetControl().GetConverter().SetTextTemplate("{value}");
    ASSERT_TRUE(box.CreateInWidget(window.GetWidget()));
    // The box needs the focus here so that it can lose it at the end of the test.
    box.SetFocus(true);
    const auto typeOver = [&](const char* text) {
        box.SelectAll();
        TypeText(box.GetHandle(), text);
    };

    // Text that is not a number is dropped on Enter, and the old value comes back.
    typeOver("abc\r");
    EXPECT_EQ(box.GetText(), "20.0");

    typeOver("999");
    // Typing alone leaves the parameter as it was; Enter writes, and 999 is limited to 300, which
    // the box then shows.
    EXPECT_EQ(delay.GetValue(), 20);
    PressKey(box.GetHandle(), VK_RETURN);
    EXPECT_EQ(delay.GetValue(), 300);
    EXPECT_EQ(box.GetText(), "300.0");

    typeOver("7");
    EXPECT_TRUE(delay.IsCaptured());
    // Moving the focus away writes the 7 and ends the capture that was open during typing.
    SetFocus(window.GetHandle());
    EXPECT_EQ(delay.GetValue(), 7);
    EXPECT_FALSE(delay.IsCaptured());
}

TEST(SysStringEditBox, WritesEveryKeystrokeToTheStringThatItIsBoundTo)
{
    const CTestWindow window;
    CCaptureString placeholder;
    CCaptureString name;
    CGUISysStringEditBox box(placeholder);
    // From here on the box edits the name and no longer the placeholder given to its constructor.
    box.GetControl().Connect(name);
    ASSERT_TRUE(box.CreateInWidget(window.GetWidget()));
    CCaptureRecorder events(name);

    box.SetFocus(true);
    TypeText(box.GetHandle(), "ab");
    EXPECT_STREQ(name.GetValue(), "ab");
    // One capture spans both keystrokes and is still open, as the box has kept the focus.
    EXPECT_EQ(events.Take(), "begin value value");

    name.SetValue("from elsewhere");
    EXPECT_EQ(box.GetText(), "from elsewhere");
}

TEST(SysTooltips, FollowTheirObjects)
{
    const CTestWindow window;
    CCaptureParam mode(EnumInfo("Up;Down"));
    CCaptureString name;
    CGUISysParamTooltip paramTip(mode, GUI::Widgets::ETooltipStyle::Balloon);
    CGUISysStringTooltip stringTip(name, GUI::Widgets::ETooltipStyle::Standard);
    ASSERT_TRUE(paramTip.CreateInWidget(window.GetWidget()));
    ASSERT_TRUE(stringTip.CreateInWidget(window.GetWidget()));

    paramTip.GetViewer().GetConverter().SetTextTemplate("<{text_value}>");
    mode.SetValue(1);
    name.SetValue("Lead");
    // Value 1 is the second name in the list, and the template puts the brackets around it.
    EXPECT_EQ(GetToolText(paramTip), "<Down>");
    EXPECT_EQ(GetToolText(stringTip), "Lead");
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
