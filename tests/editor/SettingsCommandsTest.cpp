/*
 * Runs the editor's two settings commands and answers their dialogs with scripted steps. The
 * fixture opens an editor with a skin loaded; a test then gives steps and a button to a run
 * helper, which lets them act on the native controls while the command is still inside its dialog.
 * Once the command has returned, the test reads the defaults, the preset's objects or the editor
 * to see what that button let through. Where a test runs a dialog more than once, a later run
 * starts from the state that the earlier one left.
 */
#include "editor/SettingsFixture.h"
#include "foundation/system/Files.h"
#include "plugin/settings/DataPath.h"
#include "plugin/settings/DefaultSettings.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/Keyboard.h"
#include "support/gui/ModalAnswer.h"

#include <gmock/gmock.h>

#include <commctrl.h>

#include <functional>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using testing::ElementsAre;

/// What the user does in the settings dialog, before "Ok" or "Cancel".
using CUserSteps = std::function<void(HWND dialog)>;

HWND FindTabs(HWND dialog)
{
    return FindChild(dialog, WC_TABCONTROLA);
}

/// Goes to a tab as the user would, with the keyboard.
void SelectTab(HWND dialog, int index)
{
    const HWND tabs = FindTabs(dialog);
    SetFocus(tabs);
    // The selection is read back after each key, so going from tab 0 to tab 2 takes two presses of
    // the right arrow. The index must be that of an existing tab, since nothing else ends the
    // loop.
    for (int current = TabCtrl_GetCurSel(tabs); current != index; current = TabCtrl_GetCurSel(tabs))
    {
        PressKey(tabs, current < index ? VK_RIGHT : VK_LEFT);
    }
}

// Gives a reference into the list that was passed. With a temporary list, as in
// `FindControl(ReadControls(dialog), "50").handle`, it is valid only until the end of that
// expression, so take the handle and do not keep the reference.
const CSeenControl& FindControl(const std::vector<CSeenControl>& controls, const std::string& text)
{
    const auto found = std::ranges::find(controls, text, &CSeenControl::text);
    EXPECT_NE(found, controls.end()) << text;
    return *found;
}

class SettingsCommandsTest : public CEditorFixture
{
protected:
    void SetUp() override
    {
        WriteSkin("Skins/default.xml", "");
        ASSERT_TRUE(Open());
        ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());
    }

    /// Runs a command whose dialog the steps fill in, and closes it with the button. Gives the dialog's tabs.
    std::vector<std::string> Run(void (CAudioPluginSkinGUI::*command)(), const CUserSteps& steps, const char* button,
                                 const char* title)
    {
        std::vector<std::string> tabs;
        // Set up before the command, which returns only after its dialog is closed. The tab titles
        // are read before the steps change anything.
        const CModalAnswer user(title, [&](HWND dialog) {
            tabs = ReadTabTitles(FindTabs(dialog));
            steps(dialog);
            // Posted, so that this callback returns before the dialog handles the click and
            // closes. The controls are read anew because the steps may have switched to another
            // tab.
            PostMessageA(FindControl(ReadControls(dialog), button).handle, BM_CLICK, 0, 0);
        });
        (GetEditor().*command)();
        PumpMessages();
        return tabs;
    }

    std::vector<std::string> RunGlobal(const CUserSteps& steps, const char* button = "Ok")
    {
        return Run(&CAudioPluginSkinGUI::ShowGlobalSettings, steps, button, "Probe Global Settings");
    }

    std::vector<std::string> RunPreset(const CUserSteps& steps, const char* button = "Ok")
    {
        return Run(&CAudioPluginSkinGUI::ShowPresetSettings, steps, button, "Probe Current Preset Settings");
    }

    IMIDICCSettings& PresetInputs() { return GetInstance().GetBag().GetMIDIController()->GetInputSettings(); }
    std::vector<int> GlobalInputChannels()
    {
        CoreUtilities::TDynamicCollection<CMIDICCSetting, IMIDICCSetting> globals(PresetInputs());
        GetDefaults().GetInputCCSettings(globals);
        std::vector<int> channels;
        for (const CMIDICCSetting& setting : globals)
            channels.push_back(setting.GetChannel());
        return channels;
    }

    // A file that cannot be loaded reads as empty text, so comparing before and after also works
    // when no preferences have been saved yet.
    std::string ReadPreferences()
    {
        return System::LoadFile(sandbox.GetPaths().GetGlobalPreferencesFile()).value_or("");
    }
};

/// Sets the refresh rate on the first page and the channel of all parameters on the second.
void SetRateAndChannels(HWND dialog)
{
    SelectTab(dialog, 0);
    // The rate's box is found by the text in it, so the rate must still be 50 here. A cancelled
    // run leaves it at 50, which lets the same steps run a second time.
    EnterText(FindControl(ReadControls(dialog), "50").handle, "30");
    SelectTab(dialog, 1);
    const auto lines = ReadControlLines(dialog);
    // The global page has no switch above its table, so the first line is the row for all
    // parameters, and its first edit box is the channel.
    const auto edit = std::ranges::find_if(lines.front(), &CSeenControl::IsEdit);
    ASSERT_NE(edit, lines.front().end());
    EnterText(edit->handle, "5");
}

TEST_F(SettingsCommandsTest, GlobalSettingsAreAppliedOnlyOnOkAndReachEveryInstanceThatFollowsThem)
{
    const std::vector<int> before = GlobalInputChannels();
    const std::string preferencesBefore = ReadPreferences();
    const auto tabs = RunGlobal(SetRateAndChannels, "Cancel");
    EXPECT_THAT(tabs, ElementsAre("General", "Control Input", "Control Output"));
    EXPECT_EQ(GetDefaults().GetOutputRefreshRate(), 50);
    EXPECT_EQ(GlobalInputChannels(), before);
    EXPECT_EQ(ReadPreferences(), preferencesBefore);

    // Created before the settings are accepted, so its channels have to follow a change made while
    // it exists.
    CTestInstance other(sandbox);
    RunGlobal(SetRateAndChannels);
    EXPECT_EQ(GetDefaults().GetOutputRefreshRate(), 30);
    EXPECT_EQ(GlobalInputChannels(), std::vector<int>(before.size(), 5));
    EXPECT_THAT(ReadPreferences(), testing::HasSubstr("30"));
    const IMIDICCSettings& followed = other.GetBag().GetMIDIController()->GetInputSettings();
    for (int index = 0; index < followed.GetCount(); ++index)
        EXPECT_EQ(followed.GetItem(index)->GetChannel(), 5) << index;

    // The dialog comes back on the tab that it was closed on.
    std::vector<std::string> selected;
    RunGlobal([&](HWND dialog) { selected.push_back(std::to_string(TabCtrl_GetCurSel(FindTabs(dialog)))); }, "Cancel");
    // The runs above ended on tab 1. The list stays empty if the steps never run, so this checks
    // that the dialog opened too.
    EXPECT_THAT(selected, ElementsAre("1"));
}

TEST_F(SettingsCommandsTest, ANewGlobalSkinReloadsOnlyAnEditorThatShowsTheGlobalSkin)
{
    const Core::CFilePath other = WriteSkin("Skins/other.xml", "", "width='60' height='30'");
    const auto typeSkin = [&](HWND dialog) { EnterText(ReadControls(dialog).front().handle, other.GetCString()); };

    RunGlobal(typeSkin);
    EXPECT_EQ(GetDefaults().GetSkinFile(), other);
    EXPECT_EQ(GetEditor().GetSkinFile(), other);
    EXPECT_EQ(GetEditor().GetSize(), Core::C2DSize(60, 30));
    EXPECT_TRUE(GetEditor().IsModified());

    const Core::CFilePath own = WriteSkin("Skins/own.xml", "", "width='70' height='35'");
    // From here the editor shows the preset's own skin, 70 by 35, and a change of the global skin
    // must move neither its file nor its size.
    ASSERT_TRUE(GetEditor().SetPresetSkinFile(own));
    RunGlobal([&](HWND dialog) { EnterText(ReadControls(dialog).front().handle, GetFactorySkin().GetCString()); });
    EXPECT_EQ(GetDefaults().GetSkinFile(), GetFactorySkin());
    EXPECT_EQ(GetEditor().GetSkinFile(), own);
    EXPECT_EQ(GetEditor().GetSize(), Core::C2DSize(70, 35));
}

TEST_F(SettingsCommandsTest, ConfirmingThePresetsSettingsUnchangedStillCountsAsAChange)
{
    GetEditor().SetModified(false);
    Serialization::IHistoryManager& history = GetInstance().internals.GetHistoryManager();
    // The history gets one stored state, and events are counted only from then on, so that what is
    // found below comes from the dialog.
    history.ClearHistory();
    history.Store();
    CEventCounter changes(GetEditor().GetChangeEvents());

    const auto tabs = RunPreset([](HWND) {});
    EXPECT_THAT(tabs, ElementsAre("General", "Control Input", "Control Output"));
    EXPECT_TRUE(GetEditor().IsModified());
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_TRUE(GetEditor().UsesGlobalSkin());

    RunPreset([](HWND) {}, "Cancel");
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST_F(SettingsCommandsTest, APresetThatFollowsTheGlobalSettingsDropsTheEditsOfThatSide)
{
    Core::TIValue<bool>& usesDefaults = *GetInstance().GetBag().GetMIDIInputDefault();
    const std::vector<int> global = GlobalInputChannels();
    // The user edits the row of "Bypass", and then may turn the global settings on.
    const auto editFirstRow = [](HWND dialog, bool useGlobal) {
        SelectTab(dialog, 1);
        const auto lines = ReadControlLines(dialog);
        // A preset's page has the switch on a line of its own above the table. The rows are greyed
        // out while it is on, so it is turned off before typing. `checked` is the state at the
        // time of reading; a click does not update it.
        const CSeenControl& useGlobalBox = lines.front().front();
        if (useGlobalBox.checked)
            ClickButton(useGlobalBox.handle);
        // The switch, the row for all parameters, then that of "Bypass".
        EnterText(std::ranges::find_if(lines[2], &CSeenControl::IsEdit)->handle, "9");
        if (useGlobal)
            ClickButton(useGlobalBox.handle);
    };

    usesDefaults.SetValue(false);
    RunPreset([&](HWND dialog) { editFirstRow(dialog, true); });
    EXPECT_TRUE(usesDefaults.GetValue());
    EXPECT_EQ(PresetInputs().GetItem(0)->GetChannel(), global[0]);

    // The run before left the switch on, so the steps first turn it off, then enter 9 and leave it
    // off, which keeps the 9.
    RunPreset([&](HWND dialog) { editFirstRow(dialog, false); });
    EXPECT_FALSE(usesDefaults.GetValue());
    EXPECT_EQ(PresetInputs().GetItem(0)->GetChannel(), 9);
}

TEST_F(SettingsCommandsTest, APresetCanTakeASkinOfItsOwn)
{
    const Core::CFilePath own = WriteSkin("Skins/own.xml", "", "width='70' height='35'");
    RunPreset([&](HWND dialog) {
        const auto controls = ReadControls(dialog);
        // Turns the global skin off first, since the path's box is disabled while it is on.
        ClickButton(controls[0].handle);
        EnterText(controls[1].handle, own.GetCString());
    });
    EXPECT_FALSE(GetEditor().UsesGlobalSkin());
    EXPECT_EQ(GetEditor().GetSkinFile(), own);
    EXPECT_EQ(GetEditor().GetSize(), Core::C2DSize(70, 35));
    EXPECT_EQ(GetDefaults().GetSkinFile(), GetFactorySkin()) << "The global skin stays";
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
