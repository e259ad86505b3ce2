/*
 * Exercises preset files from the folder scan to loading, saving, stepping and the default preset.
 * Every test has a sandbox with its own factory and user folders; files are usually written first,
 * because a new plug-in instance lists what it finds there. Most files carry just a zoom for the
 * stub editor, so the zoom tells which preset was applied and whether a refused one left its mark.
 * Describe() turns the folder tree into one line of text, and NameOf() gives the name of the
 * current preset.
 */
#include "foundation/system/Files.h"
#include "plugin/presets/PresetFolderScan.h"
#include "support/dsp/FilterDriver.h"
#include "support/foundation/EventCounter.h"
#include "support/plugin/TestInstance.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using testing::ElementsAre;
using testing::HasSubstr;
using enum CTestInstance::EParam;

/// A menu as text, sorted within each folder: "a b Sub(c)".
std::string Describe(const IPresetFolder& folder, const IPresets& presets)
{
    std::vector<std::string> entries;
    for (int item = 0; item < folder.GetItems().GetCount(); ++item)
    {
        // A folder does not hold presets but their positions in the flat list, so the folder and
        // the list have to come from the same scan.
        entries.emplace_back(presets.GetItem(*folder.GetItems().GetItem(item))->GetName());
    }
    for (int item = 0; item < folder.GetSubFolders().GetCount(); ++item)
    {
        const IPresetFolder& subFolder = *folder.GetSubFolders().GetItem(item);
        entries.push_back(subFolder.GetName() + ("(" + Describe(subFolder, presets) + ")"));
    }
    // Sorted because the file system lists entries in an order of its own. The order is by
    // character code, so capitals come before small letters.
    std::ranges::sort(entries);

    std::string text;
    for (const std::string& entry : entries)
    {
        text += text.empty() ? entry : " " + entry;
    }
    return text;
}

std::string NameOf(const CTestInstance& plugin)
{
    return plugin.internals.GetCurrentPresetName().GetCString();
}

class PresetFiles : public testing::Test
{
protected:
    Core::CFilePath Factory(const char* name)
    {
        return Core::CFilePath(sandbox.GetPaths().GetFactoryPresetsFolder()) / name;
    }
    Core::CFilePath User(const char* name) { return Core::CFilePath(sandbox.GetPaths().GetUserPresetsFolder()) / name; }

    /// A preset that is known by the zoom that it gives the editor.
    void Write(const Core::CFilePath& path, int zoom = 0)
    {
        // The stored name is the same in every file, so it shows whether a name came from the
        // file's contents or from its path.
        sandbox.Write(path, "<Preset progName='stored'><GUI zoom='" + std::to_string(zoom) + "'/></Preset>");
    }

    CPluginSandbox sandbox;
};

TEST_F(PresetFiles, FoldersBecomeMenusOfTheirPresetFiles)
{
    // Only the last extension counts, in any case: "a.1.preset" becomes "a.1" and "b.PRESET"
    // becomes "b", while "c.preset.bak" is no preset. "e.preset" is a folder here, and shows up as
    // an empty menu.
    for (const char* const name : {"a.1.preset", "b.PRESET", "c.preset.bak", "Drums\\d.preset", "e.preset\\f.txt"})
    {
        Write(User(name));
    }
    Write(Factory("Factory\\g.preset"));
    CTestInstance plugin(sandbox);
    IPresetsManager& presets = plugin.internals;

    // The name of the file "b.PRESET" must be sorted in here as well if the extension is matched
    // without regard to case.
    EXPECT_EQ(Describe(presets.GetUserPresetsFolder(), presets.GetUserPresets()), "Drums(d) a.1 e.preset()");
    EXPECT_EQ(Describe(presets.GetFactoryPresetsFolder(), presets.GetFactoryPresets()), "Factory(g)");
    EXPECT_STREQ(presets.GetUserPresetsFolder().GetName(), "User Presets");
    EXPECT_STREQ(presets.GetFactoryPresetsFolder().GetName(), "Factory Presets");
}

TEST_F(PresetFiles, SteppingWrapsRoundBothListsAndGetsPastADamagedFile)
{
    // One to a folder, since only the order of the levels is fixed.
    Write(Factory("Sub\\a.preset"), 1);
    Write(Factory("b.preset"), 2);
    Write(User("Sub\\Sub\\c.preset"), 3);
    sandbox.Write(User("Sub\\damaged.preset"), "<Preset");
    Write(User("e.preset"), 5);
    CTestInstance plugin(sandbox);
    const auto step = [&](void (IPresetsManager::*select)()) {
        (plugin.internals.*select)();
        // Name and zoom are joined, so "stored5" means that the file with zoom 5 was read.
        return NameOf(plugin) + std::to_string(plugin.GetEditor().zoom);
    };
    constexpr auto next = &IPresetsManager::SelectNextPreset;
    constexpr auto previous = &IPresetsManager::SelectPreviousPreset;

    // With nothing selected, stepping back starts at the end of the user's list, and the next step
    // wraps to the factory's first. Subfolders come before the files beside them. "damaged3" is
    // the broken file: it gets its name from the path and leaves the zoom of the preset before it.
    EXPECT_THAT((std::array{step(previous), step(next), step(next), step(next), step(next), step(next)}),
                ElementsAre("stored5", "stored1", "stored2", "stored3", "damaged3", "stored5"));

    // Position 1 of c, damaged, e. Though it fails, it becomes the current position: the step back
    // from here gives 3, where a step back from e would have stopped at the damaged file.
    EXPECT_FALSE(plugin.internals.GetUserPresets().GetItem(1)->Apply());
    EXPECT_THAT((std::array{step(previous), step(previous), step(previous), step(previous)}),
                ElementsAre("stored3", "stored2", "stored1", "stored5"));
}

TEST_F(PresetFiles, SavingNamesListsAndAnnouncesThePreset)
{
    CTestInstance plugin(sandbox);
    CEventCounter changes(plugin.internals.GetPresetChangedEventProvider());
    // With both lists empty, stepping selects nothing and announces nothing, so the single event
    // counted below is that of the save.
    plugin.internals.SelectNextPreset();
    plugin.internals.SelectPreviousPreset();
    EXPECT_EQ(NameOf(plugin), "Default Settings");

    plugin.params[Gain].SetValue(0.5);
    EXPECT_TRUE(plugin.internals.SavePresetFile(User("My Sound.preset")));
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(NameOf(plugin), "My Sound");
    EXPECT_THAT(NamesOf(plugin.internals.GetUserPresets()), ElementsAre("My Sound"));
    // The stored name is taken from the file's name, without the extension.
    EXPECT_THAT(*System::LoadFile(User("My Sound.preset")), HasSubstr(R"(<Preset version="3" progName="My Sound")"));

    CTestInstance other(sandbox);
    EXPECT_FALSE(other.internals.LoadPresetFile(User("Missing.preset")));
    EXPECT_TRUE(other.internals.LoadPresetFile(User("My Sound.preset")));
    EXPECT_EQ(other.params[Gain].GetValue(), 0.5);
    EXPECT_EQ(NameOf(other), "My Sound");
}

TEST_F(PresetFiles, APresetWhoseNumbersAreDamagedIsRefusedAndEverySettingStays)
{
    CTestInstance plugin(sandbox);
    plugin.params[Gain].SetValue(0.5);
    plugin.GetEditor().zoom = 3;
    ASSERT_TRUE(plugin.internals.SavePresetFile(User("Good.preset")));
    const std::string good = *System::LoadFile(User("Good.preset"));
    const std::regex storedGain(R"( p1="[^"]*")");
    // Makes sure that the attribute is there to be replaced; otherwise the damaged files below
    // would be copies of the good one.
    ASSERT_TRUE(std::regex_search(good, storedGain));
    const auto withGain = [&](const std::string& value) { return std::regex_replace(good, storedGain, value); };

    CTestInstance other(sandbox);
    // Gain and zoom differ from those in the good file, so a setting taken over before the damage
    // was noticed would show.
    other.params[Gain].SetValue(0.25);
    other.GetEditor().zoom = 7;
    const std::string name = NameOf(other);
    // A word, an infinity, nothing at all, a number too large for a double, and a hexadecimal one.
    // The whole file is refused for each, including its sound zoom.
    for (const char* const damaged : {"abc", "inf", "", "1e999", "0x10"})
    {
        sandbox.Write(User("Damaged.preset"), withGain(std::string(" p1=\"") + damaged + "\""));
        EXPECT_FALSE(other.internals.LoadPresetFile(User("Damaged.preset"))) << damaged;
        EXPECT_EQ(other.params[Gain].GetValue(), 0.25) << damaged;
        EXPECT_EQ(other.GetEditor().zoom, 7) << damaged;
        EXPECT_EQ(NameOf(other), name) << damaged;
    }

    // A value that is not there takes its default, as in any state.
    sandbox.Write(User("Damaged.preset"), withGain(""));
    EXPECT_TRUE(other.internals.LoadPresetFile(User("Damaged.preset")));
    EXPECT_EQ(other.params[Gain].GetValue(), other.params[Gain].GetInfo().GetDefault());
    // The zoom of the good file shows that the rest of this one was read.
    EXPECT_EQ(other.GetEditor().zoom, 3);

    // Nor does the user's default preset change anything when it is damaged.
    sandbox.Write(User("Default.preset"), withGain(R"( p1="nan")"));
    CTestInstance opened(sandbox);
    opened.params[Gain].SetValue(0.25);
    // The result is true even though the file is refused, so only the settings can tell: the gain
    // stays, and the zoom is not the 3 that the file holds.
    EXPECT_TRUE(opened.internals.LoadDefaultPreset());
    EXPECT_EQ(opened.params[Gain].GetValue(), 0.25);
    EXPECT_EQ(opened.GetEditor().zoom, CStubEditor::DefaultZoom);
}

TEST_F(PresetFiles, OnlyAPlainFileIsLoadedAsAPreset)
{
    CTestInstance plugin(sandbox);
    plugin.params[Gain].SetValue(0.5);
    ASSERT_TRUE(plugin.internals.SavePresetFile(User("My Sound.preset")));
    // Leaves the folder by ".." and enters it again, so it leads to the real preset. It is refused
    // for the form of the path, not for lack of a file.
    const Core::CFilePath back = User("My Sound.preset").GetFolder() + "..\\" +
                                 User("My Sound.preset").GetFolder().GetFileName() + "\\My Sound.preset";

    // Two names that Windows reserves for devices, with and without an extension, then the folder
    // itself and the detour.
    std::vector<Core::CFilePath> refused = {User("NUL"), User("COM1.preset"), User(""), back};
#ifndef _WIN32
    // A pipe that nobody writes to, as a port that sends nothing: its reader would wait for good.
    ASSERT_EQ(mkfifo(System::ToNativePath(User("Pipe.preset")).c_str(), 0600), 0);
    refused.push_back(User("Pipe.preset"));
#endif

    CTestInstance other(sandbox);
    for (const Core::CFilePath& path : refused)
    {
        EXPECT_FALSE(other.internals.LoadPresetFile(path)) << path.GetView();
    }
    // The detour leads to a preset with gain 0.5, so this also catches a load that took effect but
    // reported failure.
    EXPECT_NE(other.params[Gain].GetValue(), 0.5);
}

TEST_F(PresetFiles, SteppingGoesOnFromThePresetJustSaved)
{
    Write(Factory("a.preset"), 1);
    Write(User("b.preset"), 2);
    Write(User("d.preset"), 4);
    CTestInstance plugin(sandbox);
    plugin.internals.SelectNextPreset();
    ASSERT_EQ(plugin.GetEditor().zoom, 1);

    // Saved with zoom 3 to fit the pattern of the other files, where a is 1, b is 2 and d is 4;
    // zoomOf() depends on it.
    plugin.GetEditor().zoom = 3;
    ASSERT_TRUE(plugin.internals.SavePresetFile(User("c.preset")));

    // The folder lists its files in an order of its own: the neighbours are read from the list that the save made.
    std::vector<std::string> all{plugin.internals.GetFactoryPresets().GetItem(0)->GetName()};
    for (const std::string& name : NamesOf(plugin.internals.GetUserPresets()))
    {
        all.push_back(name);
    }
    const auto saved = std::ranges::find(all, "c") - all.begin();
    const auto zoomOf = [](const std::string& name) { return name[0] - 'a' + 1; };
    // Steps round the joined list of factory and user presets. With four names and the saved one
    // last, the next is (3 + 1 + 4) % 4 = 0, the factory's preset.
    const auto neighbour = [&](std::ptrdiff_t distance) { return all[(saved + distance + all.size()) % all.size()]; };

    plugin.internals.SelectNextPreset();
    EXPECT_EQ(plugin.GetEditor().zoom, zoomOf(neighbour(1)));
    plugin.internals.SelectPreviousPreset();
    EXPECT_EQ(plugin.GetEditor().zoom, 3);

    // The second save replaces a file that is already listed. The position must stay with it, so
    // the step back starts from c again.
    ASSERT_TRUE(plugin.internals.SavePresetFile(User("c.preset")));
    plugin.internals.SelectPreviousPreset();
    EXPECT_EQ(plugin.GetEditor().zoom, zoomOf(neighbour(-1)));
}

TEST_F(PresetFiles, ANameBeyondASCIIIsWrittenAsUtf8AndReadFromAnOlderFileToo)
{
    CTestInstance plugin(sandbox);
    ASSERT_TRUE(plugin.internals.SavePresetFile(User("Caf\xE9.preset")));
    // The path has the one-byte form E9, while the file holds the same letter as the two bytes C3
    // A9 of UTF-8.
    EXPECT_THAT(*System::LoadFile(User("Caf\xE9.preset")), HasSubstr("progName=\"Caf\xC3\xA9\""));

    CTestInstance other(sandbox);
    EXPECT_TRUE(other.internals.LoadPresetFile(User("Caf\xE9.preset")));
    EXPECT_EQ(NameOf(other), "Caf\xE9");

    // A lone E9 before the quote is not valid UTF-8, so it has to be read as the one-byte letter.
    sandbox.Write(User("Old.preset"), "<Preset progName='Caf\xE9'><GUI zoom='6'/></Preset>");
    EXPECT_TRUE(other.internals.LoadPresetFile(User("Old.preset")));
    EXPECT_EQ(NameOf(other), "Caf\xE9");
    EXPECT_EQ(other.GetEditor().zoom, 6);
}

TEST_F(PresetFiles, AFailedSaveLeavesTheNameAndTheOldFile)
{
    sandbox.Write(User("Old.preset"), "<Old/>");
    CTestInstance plugin(sandbox);
    std::vector<std::string> announced;
    const auto subscription =
        plugin.internals.GetPresetChangedEventProvider().Subscribe([&] { announced.push_back(NameOf(plugin)); });

    // The folder does not exist, so the file cannot be created. The second attempt fails earlier,
    // since the editor cannot write its state, and must not have emptied the old file by then.
    EXPECT_FALSE(plugin.internals.SavePresetFile(User("No such folder\\New.preset")));
    plugin.GetEditor().writable = false;
    EXPECT_FALSE(plugin.internals.SavePresetFile(User("Old.preset")));

    // A failed save is announced as well, but at that moment the name is still the old one.
    EXPECT_THAT(announced, ElementsAre("Default Settings", "Default Settings"));
    EXPECT_EQ(System::LoadFile(User("Old.preset")), "<Old/>");
}

TEST_F(PresetFiles, TheUsersDefaultComesBeforeTheFactorysAndOnlyAtTheTop)
{
    Write(User("Sub\\Default.preset"), 1);
    // A fresh instance each time, so that no zoom from an earlier load can pass for the result.
    const auto loadInNewInstance = [this] {
        CTestInstance plugin(sandbox);
        EXPECT_TRUE(plugin.internals.LoadDefaultPreset());
        return plugin.GetEditor().zoom.load();
    };
    // The user's "Default.preset" lies in a subfolder and does not count, so the editor keeps its
    // own default, and loading still reports success.
    EXPECT_EQ(loadInNewInstance(), CStubEditor::DefaultZoom);

    Write(Factory("Default.preset"), 2);
    EXPECT_EQ(loadInNewInstance(), 2);

    CTestInstance plugin(sandbox);
    plugin.GetEditor().zoom = 3;
    // From here there is a default in both folders, 3 from the user and 2 from the factory, and
    // the user's wins.
    EXPECT_TRUE(plugin.internals.SaveAsDefaultPreset());
    EXPECT_EQ(loadInNewInstance(), 3);

    // Takes away the user's default, after which loading finds the factory's again and the zoom
    // goes from 3 to 2.
    plugin.internals.ResetDefaultPreset();
    plugin.internals.LoadDefaultPreset();
    EXPECT_EQ(plugin.GetEditor().zoom, 2);
}

TEST_F(PresetFiles, WithoutAFolderForTheUserNothingIsListedOrSaved)
{
    // Has to be set before the instance is made, which then finds no documents folder to put the
    // user's presets in.
    sandbox.environment.documents = "";
    CTestInstance plugin(sandbox);

    EXPECT_FALSE(plugin.internals.SaveAsDefaultPreset());
    EXPECT_EQ(Describe(plugin.internals.GetUserPresetsFolder(), plugin.internals.GetUserPresets()), "");
    // With an empty folder the path could shrink to the bare file name, and the preset would land
    // in the working directory.
    EXPECT_FALSE(System::FileExists("Default.preset"));
}

TEST_F(PresetFiles, AListenerMayRefreshTheListWhileOneOfItsPresetsIsApplied)
{
    Write(User("Moved.preset"), 1);
    CTestInstance plugin(sandbox);
    // The new files are in a subfolder, which is listed first, so the refresh moves the preset
    // being applied from position 0 to 2. Applying must not go back to the old list or position:
    // that would fail or give zoom 2 instead of 1.
    const auto subscription = plugin.internals.GetPresetChangedEventProvider().Subscribe([&] {
        Write(User("Sub\\a.preset"), 2);
        Write(User("Sub\\b.preset"), 2);
        plugin.internals.RefreshPresets();
    });

    plugin.internals.SelectNextPreset();
    EXPECT_EQ(plugin.GetEditor().zoom, 1);
}

TEST_F(PresetFiles, TheScanStopsAtItsDepthLimit)
{
    Core::CFilePath folder = User("");
    // One preset on each level, one level more than the scan visits. The user's folder itself is
    // level 1, so exactly the deepest file is missing from the count.
    for (int level = 1; level <= MaxPresetFolderDepth + 1; ++level)
    {
        Write(folder / "p.preset");
        folder.AppendComponent("d");
    }
    EXPECT_EQ(CTestInstance(sandbox).internals.GetUserPresets().GetCount(), MaxPresetFolderDepth);
}

TEST_F(PresetFiles, TheScanFollowsLinksButNotBackUpItsOwnBranch)
{
    Write(User("Sub\\a.preset"));
    Write(Factory("b.preset"));
    const auto link = [](const Core::CFilePath& from, const Core::CFilePath& to) {
        std::error_code error;
        // The error code keeps a refusal from throwing, as making links can need a special right;
        // the test is then skipped.
        std::filesystem::create_directory_symlink(System::ToNativePath(to), System::ToNativePath(from), error);
        return !error;
    };
    // "Up" leads back to a folder that contains it, and following it would never end. "Aside"
    // leads to another branch and is followed like a normal folder.
    if (!link(User("Sub\\Up"), User("")) || !link(User("Aside"), Factory("")))
    {
        GTEST_SKIP() << "Links cannot be made here";
    }

    CTestInstance plugin(sandbox);
    // The link back up leaves no entry at all, not even an empty menu.
    EXPECT_EQ(Describe(plugin.internals.GetUserPresetsFolder(), plugin.internals.GetUserPresets()), "Aside(b) Sub(a)");
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
