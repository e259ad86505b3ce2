/*
 * Tests the page of controller settings and the page "General", each alone in a window without the
 * dialog around it. An Open helper builds the page on objects that the fixture or the test owns
 * and gives back the controls as they are seen; tests then address them by position, so a change
 * in the order of lines or columns breaks them. Edits go straight into the objects, and changes
 * made to the objects show up in the controls once messages are handled.
 */
#include "datamodel/capture/CaptureText.h"
#include "editor/SettingsFixture.h"
#include "editor/settings/GeneralSettingsPane.h"
#include "editor/settings/MIDICCSettingsPane.h"
#include "foundation/values/Value.h"
#include "support/foundation/TempFolder.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"

#include <gtest/gtest.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using DataModel::Objects::EParamValueCurve;

constexpr Core::C2DSize pageSize{685, 510};

/// A page of controller settings over two parameters, alone in a window.
class MIDICCSettingsPaneTest : public testing::Test
{
protected:
    /// The lines of controls below the switch, if any: that of all parameters, then one for each parameter.
    std::vector<std::vector<CSeenControl>> Open(bool isOutput, Core::TIValue<bool>* usesDefaults = nullptr)
    {
        pane.emplace(objects.lastMessage, objects.paramList, objects.settings, usesDefaults, isOutput);
        pane->SetSize(pageSize);
        EXPECT_TRUE(pane->CreateInWidget(host.GetWidget()));
        pane->SetVisible(true);
        auto lines = ReadControlLines(pane->GetHandle());
        if (usesDefaults)
        {
            EXPECT_EQ(lines.front().size(), 1u);
            lines.erase(lines.begin());
        }
        return lines;
    }

    IMIDICCSetting& Setting(int index) { return *objects.settings.GetItem(index); }

    CSettingsObjects objects;
    const CTestWindow host{{800, 600}};
    // Declared last, so that it is destroyed before the host and the settings that it works on.
    std::optional<CMIDICCSettingsPane> pane;
};

// One letter for each control: E for an edit box, L for a list, P for a push-like check box and C
// for another button. An output row reads CCEEPL: automation, MIDI, channel, number, Learn, curve.
std::string DescribeLine(const std::vector<CSeenControl>& line)
{
    std::string kinds;
    for (const CSeenControl& control : line)
    {
        kinds += control.IsEdit() ? "E" : control.IsList() ? "L" : control.pushLike ? "P" : "C";
    }
    return kinds;
}

TEST_F(MIDICCSettingsPaneTest, OutputPageHasTheAutomationColumnAndAnInputPageNot)
{
    for (const bool isOutput : {false, true})
    {
        const auto lines = Open(isOutput);
        ASSERT_EQ(lines.size(), 3u) << isOutput;
        EXPECT_EQ(DescribeLine(lines[0]), isOutput ? "CCEL" : "CEL");
        EXPECT_EQ(DescribeLine(lines[1]), isOutput ? "CCEEPL" : "CEEPL");
        EXPECT_EQ(lines[1][isOutput ? 4 : 3].text, "Learn");

        const auto items = ReadListItems(lines[1].back().handle);
        ASSERT_EQ(items.size(), 13u);
        EXPECT_EQ(items.front(), isOutput ? "Slow 5" : "Fast 5");
        EXPECT_EQ(items.back(), isOutput ? "Fast 5" : "Slow 5");
        // Item 6 is the middle of 0 to 12, so it is the same whichever end the names start from.
        EXPECT_EQ(GetListSelection(lines[0].back().handle), 6);
    }
}

TEST_F(MIDICCSettingsPaneTest, RowsEditTheirSettingsAndAFewerParametersGiveFewerRows)
{
    // One setting more than there are parameters. The table still has three lines: the row for all
    // and one for each of the two parameters.
    objects.settings.SetCount(3);
    const auto lines = Open(/*isOutput=*/true);
    ASSERT_EQ(lines.size(), 3u);
    const auto& delay = lines[2];

    ClickButton(delay[0].handle);
    ClickButton(delay[1].handle);
    EnterText(delay[2].handle, "7");
    EnterText(delay[3].handle, "74");
    ChooseListItem(delay[5].handle, 2);

    EXPECT_TRUE(Setting(1).IsAutomationEnabled());
    EXPECT_TRUE(Setting(1).IsMIDIEnabled());
    EXPECT_EQ(Setting(1).GetChannel(), 7);
    EXPECT_EQ(Setting(1).GetNumber(), 74);
    EXPECT_EQ(Setting(1).GetCurve(), EParamValueCurve::Log1);
    // The edits were made in the row of Delay, so the setting of Gain must still equal a new one.
    EXPECT_EQ(objects.settings[0], CMIDICCSetting());
}

TEST_F(MIDICCSettingsPaneTest, CurveListsOpenWithEveryEntryInSightBelowABoxOfTheirRowsHeight)
{
    const auto lines = Open(/*isOutput=*/false);
    for (const HWND list : {lines[0].back().handle, lines[1].back().handle})
    {
        RECT box{};
        GetWindowRect(list, &box);
        RECT learn{};
        GetWindowRect(lines[1][3].handle, &learn);
        EXPECT_LE(box.bottom - box.top, learn.bottom - learn.top) << "The closed box stays in its row";

        // Bit 29 marks Alt as held down, which makes the key open the list instead of moving the
        // selection.
        SendMessageA(list, WM_SYSKEYDOWN, VK_DOWN, LPARAM{1} << 29); // Alt+Down
        ASSERT_TRUE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0));
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof(parts);
        ASSERT_TRUE(GetComboBoxInfo(list, &parts));
        RECT open{};
        GetClientRect(parts.hwndList, &open);
        const auto rowHeight = SendMessageA(list, CB_GETITEMHEIGHT, 0, 0);
        // The top of a client area is 0, so its bottom is its height. With rows of 16 pixels the
        // list needs at least 208.
        EXPECT_GE(open.bottom, 13 * rowHeight);
        EXPECT_TRUE(IsWindowVisible(parts.hwndList));

        SendMessageA(list, CB_SHOWDROPDOWN, FALSE, 0);
        EXPECT_FALSE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0));
    }
}

TEST_F(MIDICCSettingsPaneTest, AllParametersRowSetsEveryRowOnlyWhenItChanges)
{
    // Set before the page is built, so that a write during the building would show.
    Setting(0).SetChannel(9);
    const auto lines = Open(/*isOutput=*/false);
    EXPECT_EQ(Setting(0).GetChannel(), 9) << "Building the table writes nothing";

    EnterText(lines[0][1].handle, "5");
    EXPECT_EQ(Setting(0).GetChannel(), 5);
    EXPECT_EQ(Setting(1).GetChannel(), 5);

    EnterText(lines[1][1].handle, "3");
    EXPECT_EQ(Setting(0).GetChannel(), 3);
    EXPECT_EQ(Setting(1).GetChannel(), 5);
    // The row for all still holds 5 from above, so entering 5 changes nothing there and the 3 in
    // Gain's row stays.
    EnterText(lines[0][1].handle, "5");
    EXPECT_EQ(Setting(0).GetChannel(), 3) << "The same value again is no change";

    ChooseListItem(lines[0][2].handle, 12);
    ClickButton(lines[0][0].handle);
    for (const int index : {0, 1})
    {
        EXPECT_EQ(Setting(index).GetCurve(), EParamValueCurve::Exp3) << index;
        EXPECT_TRUE(Setting(index).IsMIDIEnabled()) << index;
    }
}

TEST_F(MIDICCSettingsPaneTest, OneRowLearnsAtATimeFromTheNextMessage)
{
    // Set before the page exists. Learning must wait for a later message and not take this one, so
    // channel 6 and number 40 stay after the click.
    objects.lastMessage.Set(CMIDICCMessage(2, 9, 1), /*force=*/false);
    Setting(0).SetChannel(6);
    Setting(0).SetNumber(40);
    const auto lines = Open(/*isOutput=*/false);
    const HWND gainLearn = lines[1][3].handle;
    const HWND delayLearn = lines[2][3].handle;

    ClickButton(gainLearn);
    PumpMessages();
    EXPECT_EQ(SendMessageA(gainLearn, BM_GETCHECK, 0, 0), BST_CHECKED) << "Down while it waits";
    EXPECT_EQ(Setting(0).GetChannel(), 6) << "The message from before is not taken";
    EXPECT_EQ(Setting(0).GetNumber(), 40);
    objects.lastMessage.Set(CMIDICCMessage(3, 74, 1), /*force=*/false);
    PumpMessages();
    EXPECT_EQ(Setting(0).GetChannel(), 3);
    EXPECT_EQ(Setting(0).GetNumber(), 74);
    EXPECT_FALSE(Setting(0).IsMIDIEnabled()) << "Learning leaves the switch alone";

    // Starting one row stops the other, so the message with number 11 reaches Delay's setting and
    // Gain keeps 74.
    ClickButton(delayLearn);
    EXPECT_EQ(SendMessageA(gainLearn, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(delayLearn, BM_GETCHECK, 0, 0), BST_CHECKED);
    objects.lastMessage.Set(CMIDICCMessage(4, 11, 1), /*force=*/false);
    PumpMessages();
    EXPECT_EQ(Setting(0).GetNumber(), 74);
    EXPECT_EQ(Setting(1).GetNumber(), 11);

    // The message did not end the learning, so this click turns it off. Had it ended by itself,
    // the click would start it again and number 12 would be taken.
    ClickButton(delayLearn);
    objects.lastMessage.Set(CMIDICCMessage(5, 12, 1), /*force=*/false);
    PumpMessages();
    EXPECT_EQ(Setting(1).GetNumber(), 11);
}

TEST_F(MIDICCSettingsPaneTest, GlobalSwitchGreysOutTheWholeTableAndKeepsItsValues)
{
    Core::TValue<bool> usesDefaults;
    Setting(1).SetNumber(33);
    Open(/*isOutput=*/false, &usesDefaults);
    // Read afresh because Open leaves out the switch, which has to come first here.
    const auto controls = ReadControls(pane->GetHandle());
    ASSERT_EQ(controls.front().text, "");
    EXPECT_TRUE(controls.front().enabled);
    const auto tableEnabled = [&] {
        int enabled = 0;
        for (const CSeenControl& control : ReadControls(pane->GetHandle()))
            enabled += control.enabled;
        // The switch stays enabled, so it is taken off the count: with the whole table grey, 1 - 1
        // gives 0.
        return enabled - 1;
    };
    const int tableSize = static_cast<int>(controls.size()) - 1;
    EXPECT_EQ(tableEnabled(), tableSize);

    ClickButton(controls.front().handle);
    EXPECT_TRUE(usesDefaults.GetValue());
    EXPECT_EQ(tableEnabled(), 0);
    EXPECT_EQ(Setting(1).GetNumber(), 33);

    // Changed through the object and not by a click, so the page has to follow the value by
    // itself.
    usesDefaults.SetValue(false);
    EXPECT_EQ(tableEnabled(), tableSize);
}

TEST_F(MIDICCSettingsPaneTest, ClosingAndOpeningAgainBuildsTheTableAnew)
{
    const auto first = Open(/*isOutput=*/true);
    pane->Destroy();
    ASSERT_TRUE(pane->CreateInWidget(host.GetWidget()));
    pane->SetVisible(true);
    const auto again = ReadControlLines(pane->GetHandle());
    ASSERT_EQ(again.size(), first.size());
    ClickButton(again[1][1].handle);
    EXPECT_TRUE(Setting(0).IsMIDIEnabled());
}

/// The page "General", alone in a window.
class GeneralSettingsPaneTest : public testing::Test
{
protected:
    std::vector<CSeenControl> Open(Core::TIValue<bool>* useGlobalSkin, Core::TIValue<double>* refreshRate)
    {
        // A null pointer leaves its control out. With the switch alone the controls are check box,
        // path and Browse; with the rate alone path, Browse and rate; with neither just path and
        // Browse.
        pane.emplace(skinFile, useGlobalSkin, refreshRate);
        pane->SetSize(pageSize);
        EXPECT_TRUE(pane->CreateInWidget(host.GetWidget()));
        pane->SetVisible(true);
        return ReadControls(pane->GetHandle());
    }

    const CTempFolder folder;
    DataModel::CCaptureText skinFile{"C:\\skins\\a.xml"};
    const CTestWindow host{{800, 600}};
    std::optional<CGeneralSettingsPane> pane;
};

TEST_F(GeneralSettingsPaneTest, PresetPageGreysOutThePathWhileTheGlobalSkinIsUsed)
{
    Core::TValue<bool> useGlobalSkin(true);
    const auto controls = Open(&useGlobalSkin, nullptr);
    ASSERT_EQ(controls.size(), 3u);
    const CSeenControl& check = controls[0];
    const CSeenControl& path = controls[1];
    const CSeenControl& browse = controls[2];
    EXPECT_TRUE(check.checked);
    EXPECT_EQ(path.text, "C:\\skins\\a.xml");
    EXPECT_EQ(browse.text, "Browse...");
    // Asked of the window and not of the snapshot, which keeps the state from when the page
    // opened.
    EXPECT_FALSE(IsWindowEnabled(path.handle));
    EXPECT_FALSE(IsWindowEnabled(browse.handle));

    ClickButton(check.handle);
    EXPECT_FALSE(useGlobalSkin.GetValue());
    EXPECT_TRUE(IsWindowEnabled(path.handle));
    EXPECT_TRUE(IsWindowEnabled(browse.handle));
    EXPECT_STREQ(skinFile.GetValue(), "C:\\skins\\a.xml");

    SetFocus(path.handle);
    SendMessageA(path.handle, EM_SETSEL, 0, -1);
    // Replaces the text without the Enter that EnterText would send, so the value cannot depend on
    // a confirmation.
    SendMessageA(path.handle, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("b"));
    EXPECT_STREQ(skinFile.GetValue(), "b") << "Each keystroke is written";
}

TEST_F(GeneralSettingsPaneTest, GlobalPageShowsTheRateInWholeHertzAndNeverGreysOut)
{
    Core::TValue<double> rate(20.4);
    const auto controls = Open(nullptr, &rate);
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_TRUE(controls[0].IsEdit());
    EXPECT_EQ(controls[1].text, "Browse...");
    EXPECT_EQ(controls[2].text, "20");
    for (const CSeenControl& control : controls)
        EXPECT_TRUE(control.enabled);

    EnterText(controls[2].handle, "30");
    EXPECT_DOUBLE_EQ(rate.GetValue(), 30);
    // Above the upper limit, so the value becomes 500 and not 900.
    EnterText(controls[2].handle, "900");
    EXPECT_DOUBLE_EQ(rate.GetValue(), 500);
}

TEST_F(GeneralSettingsPaneTest, BrowseOffersAnExistingSkinAndTakesTheChoice)
{
    folder.Write("old.xml", "<SKIN/>");
    folder.Write("new.xml", "<SKIN/>");
    skinFile.SetValue(folder.GetPath("old.xml").GetCString());
    const auto controls = Open(nullptr, nullptr);
    const HWND browse = controls[1].handle;

    {
        // Lives in its own block, so that it is gone before the answer that chooses a file is set
        // up.
        const CFileDialogAnswer cancel;
        ClickButton(browse);
        ASSERT_EQ(cancel.GetSeen().size(), 1u);
        EXPECT_EQ(cancel.GetSeen()[0].filter, "Skin Files (*.xml)");
        EXPECT_NE(cancel.GetSeen()[0].fileName.find("old.xml"), std::string::npos);
    }
    EXPECT_STREQ(skinFile.GetValue(), folder.GetPath("old.xml").GetCString());

    const CFileDialogAnswer choose(folder.GetPath("new.xml").GetCString());
    ClickButton(browse);
    EXPECT_EQ(Core::CFilePath(skinFile.GetValue()), folder.GetPath("new.xml"));
}

TEST_F(GeneralSettingsPaneTest, BrowseOffersNoNameForAMissingSkin)
{
    // The file is never created, so the dialog must open without suggesting its name.
    skinFile.SetValue(folder.GetPath("gone.xml").GetCString());
    const auto controls = Open(nullptr, nullptr);
    const CFileDialogAnswer cancel;
    ClickButton(controls[1].handle);
    ASSERT_EQ(cancel.GetSeen().size(), 1u);
    EXPECT_EQ(cancel.GetSeen()[0].fileName, "");
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
