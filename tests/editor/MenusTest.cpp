/*
 * Opens the editor's popup menus over small skins in a sandbox, picks items by their text and
 * checks both what the menu showed and what the choice did. Choose() puts an answer object in
 * place, shows the menu, pumps messages and returns the menu as one line of text. In that text "-"
 * is a separator, brackets hold a submenu, parentheses mark an item that cannot be chosen and a
 * star marks a ticked one. The tests prepare the flag or files they check beforehand, so that a
 * passing check proves the menu's own effect.
 */
#include "foundation/system/Files.h"
#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DataPath.h"
#include "plugin/settings/DefaultSettings.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/editor/EditorFixture.h"
#include "support/gui/ModalAnswer.h"
#include "support/gui/PopupMenuAnswer.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;

constexpr const char* gainSetup = "Show_dsp.input1_ControlSetup";
constexpr const char* gainWindowTitle = "\"Gain\" - MIDI & Automation Setttings";

// Counts top-level windows, since the parent is null. Hidden windows with the same title are found
// too but add nothing.
int CountWindowsTitled(const char* title)
{
    int count = 0;
    // The last window found is where the next search starts, and null ends the loop. With one
    // match the first call returns it, the second returns null, and the count is 1.
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, title));)
    {
        count += IsWindowVisible(window) ? 1 : 0;
    }
    return count;
}

class MenusTest : public CEditorFixture
{
protected:
    /// Opens the editor over a plain factory skin that uses the control setup of "Gain".
    void OpenPlain()
    {
        // The skin has to be on disk before Open() reads it. Exposing the id is what lets
        // ChooseInGainMenu() find the control setup in the skin model.
        WriteSkin("Skins/default.xml", "<MODEL><EXPOSED_OBJECTS object_ids='" + std::string(gainSetup) + "'/></MODEL>");
        ASSERT_TRUE(Open());
        ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());
    }

    /// Shows a menu, chooses the item that the path leads to, and gives what the menu showed.
    template <class Show>
    std::string Choose(Show show, std::vector<std::string> path = {})
    {
        // The answer has to exist before show(), because an open menu keeps its caller waiting
        // until something closes it. It also outlives the pumping, which carries out work that the
        // choice has posted. Tests that just read a menu leave the path empty.
        CPopupMenuAnswer answer(std::move(path));
        show();
        PumpMessages();
        EXPECT_TRUE(answer.WasShown());
        return DescribeMenu(answer.GetSeen());
    }

    std::string ChooseInMainMenu(std::vector<std::string> path = {})
    {
        return Choose([this] { GetEditor().ShowMainMenu(); }, std::move(path));
    }

    std::string ChooseInGainMenu(std::vector<std::string> path = {})
    {
        // The menu belongs to the skin's control setup and not to the editor, so it opens by
        // executing that object's action.
        return Choose([this] { GetModelObject<DataModel::Objects::IConstAction>(GetSkinModel(), gainSetup).Execute(); },
                      std::move(path));
    }

    // Index 1 is the setting behind "input1" in gainSetup; the two have to stay in step.
    IMIDICCSetting& GainSetting() { return *GetInstance().GetBag().GetMIDIController()->GetInputSettings().GetItem(1); }
    // While this is true, the preset follows the global MIDI input settings. The gain menu's MIDI
    // commands turn it off.
    Core::TIValue<bool>& InputUsesDefaults() { return *GetInstance().GetBag().GetMIDIInputDefault(); }

    Core::CFilePath FactoryFolder() { return sandbox.GetPaths().GetFactoryPresetsFolder(); }
    Core::CFilePath UserFolder() { return sandbox.GetPaths().GetUserPresetsFolder(); }
};

// The start of the main menu while there are no presets. It ends with a separator and a comma, so
// that a test can append the remaining items directly.
constexpr const char* emptyPresets =
    "Presets [((None)), -, Load..., Save As..., -, Save As Default, Reset Default], -, ";

TEST_F(MenusTest, MainMenuOffersTheManualAndTheLegalTextsOnlyWhenTheyAreInstalled)
{
    OpenPlain();
    EXPECT_EQ(ChooseInMainMenu(),
              std::string(emptyPresets) +
                  "Set Preset Skin..., *(Use Global Skin), -, (Undo), (Redo), -, "
                  "Preset Settings..., Global Settings..., -, Check for Updates, Get More Skins, -, "
                  "About");

    // The files arrive while the editor is already open, so the second menu proves that it looks
    // for them when it is shown.
    WriteData("manual.pdf", "%PDF");
    WriteData("Legal/licence.txt", "text");
    EXPECT_EQ(ChooseInMainMenu(), std::string(emptyPresets) +
                                      "Set Preset Skin..., *(Use Global Skin), -, (Undo), (Redo), -, "
                                      "Preset Settings..., Global Settings..., -, User Manual, Check for Updates, "
                                      "Get More Skins, -, Legal Information, About");
}

TEST_F(MenusTest, MainMenuOpensTheMakersPagesAndTheInstalledFiles)
{
    OpenPlain();
    WriteData("manual.pdf", "%PDF");
    WriteData("Legal/licence.txt", "text");
    // Drops whatever was recorded before, since ElementsAre below allows exactly the four entries
    // of the loop, in its order.
    sandbox.environment.opened.clear();

    for (const char* item : {"Check for Updates", "Get More Skins", "User Manual", "Legal Information"})
    {
        ChooseInMainMenu({item});
    }
    // The manual opens as a file, but the legal texts open as their folder.
    EXPECT_THAT(sandbox.environment.opened,
                testing::ElementsAre("https://tolvane.example/?plugin", "https://tolvane.example/Skins/?plugin",
                                     (GetDataFolder() / "manual.pdf").GetCString(),
                                     (GetDataFolder() / "Legal").GetCString()));
}

TEST_F(MenusTest, UseGlobalSkinIsOfferedOnlyWhileThePresetHasASkinOfItsOwn)
{
    const Core::CFilePath own = WriteSkin("Skins/own.xml", "");
    OpenPlain();
    ASSERT_TRUE(GetEditor().SetPresetSkinFile(own));
    // Cleared here so that the last check proves that the menu choice itself marks the preset as
    // modified.
    GetEditor().SetModified(false);

    // The text describes the menu as it was shown, before the choice took effect, so the item is
    // neither ticked nor greyed.
    EXPECT_THAT(ChooseInMainMenu({"Use Global Skin"}), testing::HasSubstr("Set Preset Skin..., Use Global Skin, -"));
    EXPECT_TRUE(GetEditor().UsesGlobalSkin());
    EXPECT_EQ(GetEditor().GetSkinFile(), GetFactorySkin());
    EXPECT_TRUE(GetEditor().IsModified());
}

TEST_F(MenusTest, PresetsMenuShowsTheFoldersAndSelectsAPreset)
{
    sandbox.Write(FactoryFolder() / "Sub" / "a.preset", "<Preset progName='a'/>");
    sandbox.Write(FactoryFolder() / "b.preset", "<Preset progName='b'/>");
    // A folder without presets is still listed, with a greyed "(None)" inside. Folders come before
    // presets, which is why "b" follows "Sub".
    System::CreateFolderPath(FactoryFolder() / "Empty");
    sandbox.Write(UserFolder() / "Mine.preset", "<Preset progName='Mine'/>");
    OpenPlain();
    GetEditor().SetModified(true);

    const std::string seen = Choose([this] { GetEditor().ShowPresetsMenu(); }, {"Factory Presets", "Sub", "a"});
    EXPECT_EQ(seen, "Factory Presets [Empty [((None))], Sub [a], b], Mine, -, Load..., Save As..., -, Save As Default, "
                    "Reset Default");
    EXPECT_EQ(std::string(GetInstance().GetBag().GetPresetsManager()->GetCurrentPresetName().GetCString()), "a");
    EXPECT_FALSE(GetEditor().IsModified());
}

TEST_F(MenusTest, PresetsMenuDecidesOnNoneBeforeItLooksForNewPresets)
{
    OpenPlain();
    // Written after the editor has opened, so the known list is still empty when the menu decides
    // on "(None)". The search that follows adds "Late", and both appear.
    sandbox.Write(UserFolder() / "Late.preset", "<Preset progName='Late'/>");
    EXPECT_EQ(Choose([this] { GetEditor().ShowPresetsMenu(); }),
              "((None)), Late, -, Load..., Save As..., -, Save As Default, Reset Default");
}

TEST_F(MenusTest, LearningTakesTheNextControllerAndMakesTheSettingThePresetsOwn)
{
    OpenPlain();
    ASSERT_TRUE(InputUsesDefaults().GetValue());
    EXPECT_EQ(ChooseInGainMenu({"MIDI Learn"}), "MIDI Learn, MIDI Unlearn, *(Enable Automation), Settings...");
    EXPECT_FALSE(InputUsesDefaults().GetValue());
    EXPECT_TRUE(GainSetting().IsMIDIEnabled());

    // Channel 3, controller 74. The setting takes them over through the message loop, hence the
    // PumpUntil.
    GetInstance().GetBag().GetMIDIController()->GetLastMessage().Set(CMIDICCMessage(3, 74, 64), false);
    ASSERT_TRUE(PumpUntil([this] { return GainSetting().GetNumber() == 74; }));
    EXPECT_EQ(GainSetting().GetChannel(), 3);

    // The star shows that learning goes on after the first controller, and choosing the item again
    // ends it. The next message differs in channel and number, so it would show if it were still
    // learned.
    EXPECT_EQ(ChooseInGainMenu({"MIDI Learn"}), "*MIDI Learn, MIDI Unlearn, *(Enable Automation), Settings...");
    GetInstance().GetBag().GetMIDIController()->GetLastMessage().Set(CMIDICCMessage(4, 11, 64), false);
    PumpMessages();
    EXPECT_EQ(GainSetting().GetNumber(), 74) << "The second choice stopped learning";
    EXPECT_TRUE(GetEditor().IsModified()) << "The skin counts the menu's changes as the user's";
}

TEST_F(MenusTest, UnlearningSwitchesMIDIOffAsThePresetsOwnSetting)
{
    OpenPlain();
    GainSetting().SetMIDIEnabled(true);
    // Set back to true so that the false below can come only from the menu.
    InputUsesDefaults().SetValue(true);

    ChooseInGainMenu({"MIDI Unlearn"});
    EXPECT_FALSE(GainSetting().IsMIDIEnabled());
    EXPECT_FALSE(InputUsesDefaults().GetValue()) << "Else the saved state would not keep the change";

    const Core::CFilePath saved = sandbox.environment.root.GetPath("Saved.preset");
    ASSERT_TRUE(GetInstance().GetBag().GetPresetsManager()->SavePresetFile(saved));
    EXPECT_THAT(System::LoadFile(saved), testing::Optional(testing::HasSubstr("MIDIInputDefault=\"0\"")));
}

TEST_F(MenusTest, SettingsOpensOneWindowAndEveryOpeningMakesTheSettingThePresetsOwn)
{
    OpenPlain();
    ChooseInGainMenu({"Settings..."});
    EXPECT_EQ(CountWindowsTitled(gainWindowTitle), 1);
    EXPECT_FALSE(InputUsesDefaults().GetValue());

    // With the window already open, the second choice must still clear the flag and must not open
    // another window.
    InputUsesDefaults().SetValue(true);
    ChooseInGainMenu({"Settings..."});
    EXPECT_EQ(CountWindowsTitled(gainWindowTitle), 1);
    EXPECT_FALSE(InputUsesDefaults().GetValue());

    GetEditor().CloseWindow();
    EXPECT_EQ(CountWindowsTitled(gainWindowTitle), 0) << "The window goes with the skin";
}

TEST_F(MenusTest, ASkinClosedWhileItsControlMenuIsOpenEndsTheGesture)
{
    OpenPlain();
    // "#32768" is the window class of popup menus. The callback runs while Execute() below is
    // still inside the menu, so the skin goes away in the middle of the gesture.
    const CModalAnswer closer([](HWND window) { return ReadClassName(window) == "#32768"; },
                              [this](HWND window) {
                                  GetEditor().CloseWindow();
                                  // Posted and not sent, so that the menu's own loop handles
                                  // Escape and closes the menu without a choice.
                                  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
                              });
    GetModelObject<DataModel::Objects::IConstAction>(GetSkinModel(), gainSetup).Execute();
    PumpMessages();
    EXPECT_FALSE(GetEditor().GetSkinWindow().GetSkinUI().IsCaptured());
    // Opening once more shows that the interrupted menu left the editor usable.
    ASSERT_TRUE(Open());
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
