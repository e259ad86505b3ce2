/*
 * Checks how an edit box and the text value behind it keep each other up to date. The box holds
 * the value while it has the focus, writes to it on each edit or only on Enter and focus loss, and
 * shows changes made elsewhere without writing them back. A recorder turns the value's events into
 * words, so one string shows both their order and their number.
 */
#include "datamodel/capture/CaptureText.h"
#include "gui/controls/TextEditBoxBase.h"
#include "gui/handles/NativeHandles.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/gui/Keyboard.h"
#include "support/gui/TestWindow.h"

#include <gtest/gtest.h>

namespace Nuvrel::GUI::Widgets
{
namespace
{

using namespace Testing;

class TextEditBox : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(box->CreateInWidget(window.GetWidget())); }

    // Selecting everything first makes the typed text replace the old one instead of adding to it.
    void TypeOver(std::string_view text)
    {
        box->SetFocus(true);
        box->SelectAll();
        TypeText(box->GetHandle(), text);
    }

    CTestWindow window;
    // Declared before the recorder and the box, which both refer to it and so are destroyed first.
    DataModel::CCaptureText value{"old"};
    CCaptureRecorder events{value};
    std::unique_ptr<CTextEditBoxBase> box = std::make_unique<CTextEditBoxBase>(value);
};

TEST_F(TextEditBox, WritesEveryEditWhileItHoldsTheValue)
{
    // The tab character is not taken, so there are two edits and two value events, inside a hold
    // that began with the focus.
    TypeOver("a\tb");
    EXPECT_STREQ(value.GetValue(), "ab");
    EXPECT_EQ(events.Take(), "begin value value");

    box->SetFocus(false);
    EXPECT_EQ(events.Take(), "value end");
}

TEST_F(TextEditBox, CanWaitForEnterOrTheLossOfTheFocus)
{
    box->SetNotifyWhileTyping(false);
    events.Watch(box->GetReturnEvents(), "return");

    TypeOver("one");
    EXPECT_EQ(events.Take(), "begin");
    PressKey(box->GetHandle(), VK_RETURN);
    EXPECT_STREQ(value.GetValue(), "one");
    // Enter writes the text once, ends the hold and starts a new one, since the focus stays. Only
    // then do the return listeners hear of it.
    EXPECT_EQ(events.Take(), "value end begin return");

    TypeOver("two");
    box->SetFocus(false);
    EXPECT_STREQ(value.GetValue(), "two");
}

TEST_F(TextEditBox, ShowsTheValueWithoutWritingItBack)
{
    EXPECT_EQ(box->GetText(), "old");
    EXPECT_EQ(events.Take(), "");

    // A value that rounds its text would lose precision if the box echoed it.
    box->SetUpperCase(true);
    value.SetValue("new");
    // The box may show the text in capitals, so case is ignored here; the value must keep its own.
    // The single event comes from the SetValue above, and an echo would add another.
    EXPECT_STRCASEEQ(box->GetText().GetCString(), "new");
    EXPECT_STREQ(value.GetValue(), "new");
    EXPECT_EQ(events.Take(), "value");

    value.SetValue("");
    EXPECT_EQ(box->GetText(), "");
}

TEST_F(TextEditBox, AnEqualTextLeavesTheSelectionAlone)
{
    box->SelectAll();
    value.SetValue("old");
    // EM_GETSEL packs start and end into one number. Setting the window's text again would have
    // lost the selection of all three letters.
    EXPECT_EQ(SendMessageA(box->GetHandle(), EM_GETSEL, 0, 0), MAKELONG(0, 3));
}

TEST_F(TextEditBox, ConvertsHidesOrRefusesWhatIsTyped)
{
    box->SetUpperCase(true);
    EXPECT_TRUE(HasWindowStyleBits(box->GetHandle(), ES_UPPERCASE));
    box->SetUpperCase(false);
    box->SetLowerCase(false);
    EXPECT_FALSE(HasWindowStyleBits(box->GetHandle(), ES_UPPERCASE | ES_LOWERCASE));

    box->SetPasswordChar('*');
    EXPECT_EQ(SendMessageA(box->GetHandle(), EM_GETPASSWORDCHAR, 0, 0), '*');

    box->SetEditable(false);
    TypeOver("x");
    EXPECT_STREQ(value.GetValue(), "old");
}

TEST_F(TextEditBox, PaintsInItsOwnColorsAndLeaksNoBrush)
{
    // The border is chosen before the window is created anew, so that the client area is the full
    // 75 by 23.
    box->SetBorder(false);
    ASSERT_TRUE(box->CreateInWidget(window.GetWidget()));
    EXPECT_EQ(box->GetClientSize(), C2DSize(75, 23));
    box->SetTextBackgroundColor(ToColor(0x00FF00));
    // With text and its background in the same green, smoothed letter edges can't mix in a third
    // color, and the two counts must add up to all 1725 pixels.
    box->SetTextColor(ToColor(0x00FF00));
    window.Capture();

    const CGdiObjectCounter objects;
    for (const ARGB background : {0x0000FF, 0xFF0000})
    {
        // Windows asks for the colors of a read-only edit box with a different message than for an
        // editable one, so both ways are painted.
        box->SetEditable(background == 0x0000FF);
        box->SetBackgroundColor(ToColor(background));
        const CPicture picture = CaptureWindow(box->GetHandle());
        EXPECT_EQ(picture.ColorAt(70, 20), background);
        EXPECT_GT(picture.CountColor(0x00FF00), 0);
        EXPECT_EQ(picture.CountColor(0x00FF00) + picture.CountColor(background), 75 * 23);
    }
    EXPECT_LE(objects.GetCount(), 0);
}

TEST_F(TextEditBox, ReleasesTheValueWhenAListenerDeletesIt)
{
    // Holds back the write until Enter, so the listener deletes the box in the middle of its key
    // handling.
    box->SetNotifyWhileTyping(false);
    TypeOver("x");
    const auto subscription = value.GetValueChangedEventProvider().Subscribe([this] { box.reset(); });

    PressKey(box->GetHandle(), VK_RETURN);
    EXPECT_EQ(box, nullptr);
    // The box held the value when it was deleted and must have let go of it on the way out.
    EXPECT_FALSE(value.IsCaptured());
}

} // namespace
} // namespace Nuvrel::GUI::Widgets
