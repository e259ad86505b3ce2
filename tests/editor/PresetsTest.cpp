/*
 * Checks how the editor loads, saves, steps through, resets and exports presets, and what this
 * does to the changed flag, the undo history and the preset name. The PresetsTest fixture opens
 * the editor, marks it as changed and notes whether undo is possible; a test then prepares files
 * and dialog answers, runs a command and looks at the result. Answer objects have to exist before
 * the command, because the dialogs are modal. For the threading tests, wrappers pass calls on to
 * the instance's presets but take over the reading of the current name. PresetNamesTest runs one
 * export for a list of awkward names.
 */
#include "foundation/system/Files.h"
#include "plugin/internals/GUIConnections.h"
#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DataPath.h"
#include "plugin/settings/DefaultSettings.h"
#include "support/editor/EditorFixture.h"
#include "support/gui/DialogAnswers.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <string_view>
#include <vector>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using testing::ElementsAre;

/// Keeps a file open so that nothing else can replace or delete it.
class CLockedFile
{
public:
    // A share mode of 0 refuses every other opening of the file, for reading, writing or deleting,
    // until the handle closes. OPEN_ALWAYS creates the file if it is missing. A failed opening
    // shows in IsLocked().
    explicit CLockedFile(const Core::CFilePath& path)
        : handle(CreateFileA(System::ToNativePath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr))
    {
    }
    // A copy would close the same handle a second time.
    CLockedFile(const CLockedFile&) = delete;
    CLockedFile& operator=(const CLockedFile&) = delete;
    ~CLockedFile() { CloseHandle(handle); }

    bool IsLocked() const { return handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle;
};

/// The presets of an instance, whose reading of the current name a test takes over.
class CNameReadingPresets : public IPresetsManager
{
public:
    using CRead = std::function<Core::CCharString(const IPresetsManager& presets)>;

    // Keeps a reference to the presets, which have to outlive this object. In the initializers the
    // parameters hide the members of the same name, so it is the parameter that is moved from.
    CNameReadingPresets(IPresetsManager& presets, CRead read) : presets(presets), read(std::move(read)) {}
    CNameReadingPresets(const CNameReadingPresets&) = delete;
    CNameReadingPresets& operator=(const CNameReadingPresets&) = delete;

    IPresets& GetFactoryPresets() override { return presets.GetFactoryPresets(); }
    const IPresetFolder& GetFactoryPresetsFolder() const override { return presets.GetFactoryPresetsFolder(); }
    IPresets& GetUserPresets() override { return presets.GetUserPresets(); }
    const IPresetFolder& GetUserPresetsFolder() const override { return presets.GetUserPresetsFolder(); }
    void RefreshPresets() override { presets.RefreshPresets(); }
    void SelectPreviousPreset() override { presets.SelectPreviousPreset(); }
    void SelectNextPreset() override { presets.SelectNextPreset(); }
    // Events come from the wrapped presets, so subscribers still hear of changes made there.
    Core::IEventProvider& GetPresetChangedEventProvider() const override
    {
        return presets.GetPresetChangedEventProvider();
    }
    bool SavePresetFile(Core::CTextView path) override { return presets.SavePresetFile(path); }
    bool LoadPresetFile(Core::CTextView path) override { return presets.LoadPresetFile(path); }
    bool SaveAsDefaultPreset() override { return presets.SaveAsDefaultPreset(); }
    bool LoadDefaultPreset() override { return presets.LoadDefaultPreset(); }
    void ResetDefaultPreset() override { presets.ResetDefaultPreset(); }
    // The one call that is not passed straight on. The callback runs on the thread that asks for
    // the name, and it gets the wrapped presets so that it can still fetch the real one.
    Core::CCharString GetCurrentPresetName() const override { return read(presets); }

private:
    IPresetsManager& presets;
    const CRead read;
};

/// Presets that check at each reading of the name whether another thread can take the editor's lock meanwhile, as a
/// preset load does while it holds the program lock: presets may take theirs for the name, and that comes before the
/// editor's.
class CLockProbingPresets final : public CNameReadingPresets
{
public:
    // The base is built before the counters and the probes, so the callback receives "this" early.
    // That works because the base just stores the callback; it must not call it in its
    // constructor.
    CLockProbingPresets(IPresetsManager& presets, const CAudioPluginSkinGUI& editor)
        : CNameReadingPresets(presets, [this, &editor](const IPresetsManager& source) {
              // The probe is kept, not waited for here: while the editor holds its lock, it waits for this call to
              // return.
              probes.push_back(std::async(std::launch::async, [&editor] { editor.GetSkinFile(); }));
              // The async launch policy gives the probe a thread of its own; a deferred one would
              // never report ready. If the caller holds the editor's lock, the probe blocks, the
              // wait runs out after two seconds and the counter goes up by one. Once this call
              // returns and the lock is free, the probe can finish.
              if (probes.back().wait_for(std::chrono::seconds(2)) != std::future_status::ready)
                  ++readsUnderTheEditorLock;
              ++reads;
              return source.GetCurrentPresetName();
          })
    {
    }
    /// Waits for the probes that are still waiting for the editor's lock.
    ~CLockProbingPresets() override = default;

    int reads = 0;
    int readsUnderTheEditorLock = 0;

private:
    // The future of std::async waits for its thread when it is destroyed. A local one would
    // therefore block inside the callback, and with the lock held neither side could go on. Kept
    // here, the waiting moves to the destructor, so the editor has to outlive this object.
    std::vector<std::future<void>> probes;
};

class PresetsTest : public CEditorFixture
{
protected:
    // The flag starts as true, so a test can tell a command that clears it from one that leaves it
    // alone. Messages are pumped before the undo state is read, so that work left over from
    // opening does not change it later.
    void SetUp() override
    {
        WriteSkin("Skins/default.xml", "");
        ASSERT_TRUE(Open());
        GetEditor().SetModified(true);
        PumpMessages();
        undoBefore = History().CanUndo();
    }

    Serialization::IHistoryManager& History() { return GetInstance().internals.GetHistoryManager(); }
    IPresetsManager& Presets() { return *GetInstance().GetBag().GetPresetsManager(); }
    Core::CFilePath UserFolder() { return sandbox.GetPaths().GetUserPresetsFolder(); }

    /// Changes a parameter, so that the next preset is something to undo.
    void ChangeGain() { GetInstance().params[CTestInstance::Gain].SetValue(0.25); }

    // What CanUndo() gave after the setup, for the commands that must leave the history as it was.
    bool undoBefore = false;
};

TEST_F(PresetsTest, AFileThatCannotBeLoadedChangesNothingAndSaysSo)
{
    ChangeGain();
    PumpMessages();
    // Taken after the pumping, when the changed gain has had its chance to reach the history.
    const bool undo = History().CanUndo();
    // One that is no document, and one whose gain is no number.
    for (const char* const text : {"<Preset", R"(<Preset progName="Loud"><inputParams p1="inf"/></Preset>)"})
    {
        SCOPED_TRACE(text);
        const Core::CFilePath broken = sandbox.environment.root.Write("broken.preset", text);
        // New answers for each text, so the counts of one below refer to this round alone.
        const CMessageBoxAnswer boxes;
        const CFileDialogAnswer chooser(broken.GetCString());
        GetEditor().LoadPresetFromFile();
        PumpMessages();

        ASSERT_EQ(chooser.GetSeen().size(), 1u);
        EXPECT_EQ(chooser.GetSeen()[0].title, "Load Preset");
        EXPECT_EQ(chooser.GetSeen()[0].filter, "Presets Files (*.preset)");
        ASSERT_EQ(boxes.GetSeen().size(), 1u);
        EXPECT_EQ(boxes.GetSeen()[0].text, "Could not load preset file. Invalid preset file.");
        EXPECT_EQ(boxes.GetSeen()[0].caption, "Load Preset Error");
        EXPECT_TRUE(GetEditor().IsModified());
        EXPECT_EQ(History().CanUndo(), undo);
        // The second text is well formed and fails just on its gain. The old gain and the missing
        // name "Loud" show that nothing of such a file is applied, not even its readable parts.
        EXPECT_EQ(GetInstance().params[CTestInstance::Gain].GetValue(), 0.25);
        EXPECT_NE(std::string(Presets().GetCurrentPresetName().GetCString()), "Loud");
    }
}

TEST_F(PresetsTest, ALoadedFileIsTheUnchangedPresetAndOneStepToUndo)
{
    ChangeGain();
    // The file names itself "Good", and that name is expected below.
    const Core::CFilePath good = sandbox.environment.root.Write("good.preset", "<Preset progName='Good'/>");
    const CFileDialogAnswer chooser(good.GetCString());
    GetEditor().LoadPresetFromFile();
    PumpMessages();

    EXPECT_FALSE(GetEditor().IsModified());
    EXPECT_EQ(std::string(Presets().GetCurrentPresetName().GetCString()), "Good");
    EXPECT_TRUE(History().CanUndo());
}

TEST_F(PresetsTest, CancellingEitherFileDialogChangesNothing)
{
    // Both commands have the same signature, so one loop calls them through member pointers.
    for (const auto command : {&CAudioPluginSkinGUI::LoadPresetFromFile, &CAudioPluginSkinGUI::SavePresetToFile})
    {
        // An answer without a path cancels the dialog.
        const CFileDialogAnswer cancel;
        (GetEditor().*command)();
        PumpMessages();
        EXPECT_EQ(cancel.GetSeen().size(), 1u);
        EXPECT_TRUE(GetEditor().IsModified());
        EXPECT_EQ(History().CanUndo(), undoBefore);
    }
}

TEST_F(PresetsTest, SavingAsksBeforeItReplacesAFileAndAFailureKeepsTheChangedFlag)
{
    const Core::CFilePath target = UserFolder() / "Taken.preset";
    sandbox.Write(target, "<Preset progName='Taken'/>");
    // The file has to exist for the editor to ask about replacing it, and has to be locked for the
    // saving to fail after the answer. It is written first, because the lock would keep out the
    // test's own writing too.
    const CLockedFile lock(target);
    ASSERT_TRUE(lock.IsLocked());

    // Agrees to the replacement, so the command goes on to the failing write, and also dismisses
    // the error box that follows.
    const CMessageBoxAnswer yes;
    const CFileDialogAnswer chooser(target.GetCString());
    GetEditor().SavePresetToFile();
    PumpMessages();

    ASSERT_EQ(yes.GetSeen().size(), 2u) << "The question, then the failure";
    EXPECT_THAT(yes.GetSeen()[0].text, testing::HasSubstr("replace"));
    EXPECT_EQ(yes.GetSeen()[1].text, "Could not save preset file.");
    EXPECT_EQ(yes.GetSeen()[1].caption, "Save Preset Error");
    EXPECT_TRUE(GetEditor().IsModified());
    EXPECT_EQ(History().CanUndo(), undoBefore);
}

TEST_F(PresetsTest, ASavedPresetIsUnchangedAndStoredAsSuch)
{
    const Core::CFilePath target = UserFolder() / "Fresh.preset";
    const CFileDialogAnswer chooser(target.GetCString());
    GetEditor().SavePresetToFile();
    PumpMessages();

    ASSERT_EQ(chooser.GetSeen().size(), 1u);
    EXPECT_EQ(chooser.GetSeen()[0].title, "Save Preset As");
    EXPECT_FALSE(GetEditor().IsModified());
    const auto saved = System::LoadFile(target);
    ASSERT_TRUE(saved);
    // The name comes from the file chosen in the dialog.
    EXPECT_THAT(*saved, testing::HasSubstr("progName=\"Fresh\""));
    // The editor was marked as changed before the saving, yet the file says "0". The stored state
    // is that of the saved preset, so loading it again does not show it as changed.
    EXPECT_THAT(*saved, testing::HasSubstr("changedSincePresetLoaded=\"0\""));
}

TEST_F(PresetsTest, ADefaultThatCannotBeSavedSaysSoAndKeepsTheChangedFlag)
{
    const Core::CFilePath target = UserFolder() / "Default.preset";
    sandbox.Write(target, "<Preset progName='Default'/>");
    // The default preset is this file in the user folder, so locking it makes the saving fail.
    // Just one box is expected, the error: an existing default is replaced without a question.
    const CLockedFile lock(target);
    const CMessageBoxAnswer boxes;
    GetEditor().SaveAsDefaultPreset();
    PumpMessages();

    ASSERT_EQ(boxes.GetSeen().size(), 1u);
    EXPECT_EQ(boxes.GetSeen()[0].text, "Could not save preset file.");
    EXPECT_TRUE(GetEditor().IsModified());
}

TEST_F(PresetsTest, SteppingSelectsTheNeighboursAndResettingTheDefaultKeepsTheFlag)
{
    for (const char* name : {"A", "B"})
        sandbox.Write(UserFolder() / (std::string(name) + ".preset").c_str(), "<Preset/>");
    // The files were written after the editor opened, so the list has to be read again before
    // stepping.
    Presets().RefreshPresets();

    GetEditor().NextPreset();
    // Whichever preset comes first is remembered, so the test does not depend on the order of the
    // two. One step forward and one back must return to it.
    const std::string first = Presets().GetCurrentPresetName().GetCString();
    EXPECT_FALSE(GetEditor().IsModified());
    GetEditor().NextPreset();
    GetEditor().PreviousPreset();
    EXPECT_EQ(std::string(Presets().GetCurrentPresetName().GetCString()), first);

    sandbox.Write(UserFolder() / "Default.preset", "<Preset/>");
    // Stepping has cleared the flag, so it is set again to show that the reset leaves it alone.
    // The reset removes the file.
    GetEditor().SetModified(true);
    GetEditor().ResetDefaultPreset();
    EXPECT_FALSE(System::FileExists(UserFolder() / "Default.preset"));
    EXPECT_TRUE(GetEditor().IsModified());
}

TEST_F(PresetsTest, ConnectingReadsThePresetNameWithoutTheEditorsLock)
{
    // Declared before the connections that point to it, so it is destroyed after them.
    CLockProbingPresets presets(Presets(), GetEditor());
    const CGUIConnections probed(PluginObjects{.presetsManager = &presets, .defaultSettings = &GetDefaults()});
    GetEditor().Connect(&probed);
    // Connects the instance's own objects again before the local ones go out of scope, so the
    // editor is not left pointing at them.
    GetEditor().Connect(&GetInstance().GetBag());

    // Without a single reading, the zero below would prove nothing.
    EXPECT_GT(presets.reads, 0);
    EXPECT_EQ(presets.readsUnderTheEditorLock, 0);
    EXPECT_STREQ(GetEditor().GetPresetName(), Presets().GetCurrentPresetName().GetCString());
}

TEST_F(PresetsTest, APresetNameReadByAConnectingThreadIsAnnouncedOnTheGUIThreadOnceItHasAWindow)
{
    // The host connects on a thread of its own, and its GUI thread opens the editor while the name is being read.
    GetEditor().CloseWindow();
    const DWORD guiThread = GetCurrentThreadId();
    // Two signals fix the order of the threads: "reading" says that the connecting thread has
    // reached the name, and "opened" lets it return after the window is open.
    std::promise<void> reading;
    std::promise<void> opened;
    CNameReadingPresets presets(Presets(), [&](const IPresetsManager&) {
        // Only the connecting thread waits. The GUI thread may ask for the name too while it opens
        // the window, and it would then wait for a signal that it has to give itself. A promise
        // takes one value, so the connecting thread may come through here just once.
        if (GetCurrentThreadId() != guiThread)
        {
            reading.set_value();
            opened.get_future().wait();
        }
        return Core::CCharString("Elsewhere");
    });
    std::vector<DWORD> announcingThreads;
    const Core::CCallbackHelper announcements =
        GetEditor().GetPresetNameEvents().Subscribe([&] { announcingThreads.push_back(GetCurrentThreadId()); });

    const CGUIConnections renamed(PluginObjects{.presetsManager = &presets, .defaultSettings = &GetDefaults()});
    auto connecting = std::async(std::launch::async, [&] { GetEditor().Connect(&renamed); });
    // From here on the other thread is held inside the reading, so the window opens in the middle
    // of its Connect().
    reading.get_future().wait();
    EXPECT_TRUE(GetEditor().OpenWindow(host.GetHandle()));
    opened.set_value();
    // Polls with a wait of zero while pumping, so that this thread keeps handling messages until
    // the other one is done.
    EXPECT_TRUE(PumpUntil([&] { return connecting.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));

    EXPECT_TRUE(PumpUntil([&] { return std::string_view(GetEditor().GetPresetName()) == "Elsewhere"; }));
    EXPECT_THAT(announcingThreads, testing::Each(guiThread));
    // Each() also accepts an empty list, so this makes sure that there was an announcement at all.
    EXPECT_FALSE(announcingThreads.empty());
    // The editor has to let go of "renamed" and "presets" before they are destroyed at the end of
    // the test.
    GetEditor().Connect(&GetInstance().GetBag());
}

TEST_F(PresetsTest, ResettingTheMIDISettingsTakesTheGlobalOnesAsOneStep)
{
    const IPluginGUIConnections& bag = GetInstance().GetBag();
    IMIDICCSetting& gain = *bag.GetMIDIController()->GetInputSettings().GetItem(1);
    // Picks a number that surely differs from the current one: 20 becomes 21, and any other, such
    // as 7, becomes 20.
    gain.SetNumber(gain.GetNumber() == 20 ? 21 : 20);
    bag.GetMIDIInputDefault()->SetValue(false);
    bag.GetMIDIOutputDefault()->SetValue(false);
    // Stores the changed settings as a state of their own, so that the single Undo() below returns
    // to them and not to an earlier one.
    History().Store();

    GetEditor().ResetPresetMIDISettings();
    CMIDICCSetting global;
    CoreUtilities::TDynamicCollection<CMIDICCSetting, IMIDICCSetting> globals(
        bag.GetMIDIController()->GetInputSettings());
    // Fills the collection with the global settings, so that globals[1] is the counterpart of
    // "gain", which is item 1 as well.
    GetDefaults().GetInputCCSettings(globals);
    EXPECT_EQ(gain.GetNumber(), globals[1].GetNumber());
    EXPECT_TRUE(bag.GetMIDIInputDefault()->GetValue());
    EXPECT_TRUE(bag.GetMIDIOutputDefault()->GetValue());
    History().Undo();
    EXPECT_FALSE(bag.GetMIDIInputDefault()->GetValue()) << "The reset was one step";
}

/// Names that a preset file gives itself, and the file that each is exported as.
class PresetNamesTest : public CEditorFixture, public testing::WithParamInterface<std::pair<const char*, const char*>>
{
};

TEST_P(PresetNamesTest, AnExportedPresetStaysInsideTheFactoryFolder)
{
    const auto& [name, fileName] = GetParam();
    // The awkward name stands inside the document, while the file itself has a harmless one. What
    // is exported can therefore get its file name only from the preset's own name.
    sandbox.Write(Core::CFilePath(sandbox.GetPaths().GetFactoryPresetsFolder()) / "p.preset",
                  std::string("<Preset progName='") + name + "'/>");
    WriteSkin("Skins/default.xml", "");
    ASSERT_TRUE(Open());

    GetEditor().ExportFactoryPresets();
    PumpMessages();
    const CTempFolder& root = sandbox.environment.root;
    const Core::CFilePath user(sandbox.GetPaths().GetUserPresetsFolder());
    EXPECT_THAT(System::LoadFile(user / "Factory" / fileName), testing::Optional(testing::HasSubstr("<Preset")));
    const std::string exported = (user / "Factory").GetCString();
    // List() takes a path relative to the root, so the root and the separator after it are cut
    // off: with a root of C:\T, five characters go. ElementsAre demands that the folder holds this
    // one file and nothing else.
    EXPECT_THAT(root.List(exported.substr(std::strlen(root.GetPath().GetCString()) + 1)), ElementsAre(fileName));
    // A name that climbed out of the folder would leave a second entry here.
    EXPECT_THAT(root.List("Documents"), ElementsAre(testing::_)) << "Nothing beside the maker's folder";

    // The name that the save dialog suggests has to be cleaned in the same way. The dialog is
    // cancelled, because only its suggestion matters.
    const CFileDialogAnswer cancel;
    GetEditor().SavePresetToFile();
    ASSERT_EQ(cancel.GetSeen().size(), 1u);
    // Cuts off the extension: "Warm Pad.preset" has 15 characters, less 7 leaves "Warm Pad". The
    // comparison uses EndsWith, so a folder may stand before the name.
    const std::string stem = std::string(fileName).substr(0, std::strlen(fileName) - std::strlen(".preset"));
    EXPECT_THAT(cancel.GetSeen()[0].fileName, testing::EndsWith(stem));
    EXPECT_THAT(cancel.GetSeen()[0].fileName, testing::Not(testing::HasSubstr("..\\")));
}

// Separators and the characters that Windows forbids in file names become one underscore each, so
// "a/b:c*d?" gives "a_b_c_d_". Dots stay when other text follows, as in ".._.._.._Up", but in a
// name of just two dots both are replaced, because ".." means the parent folder.
INSTANTIATE_TEST_SUITE_P(Cases, PresetNamesTest,
                         testing::Values(std::pair{"Warm Pad", "Warm Pad.preset"},
                                         std::pair{"..\\..\\..\\Up", ".._.._.._Up.preset"},
                                         std::pair{"a/b:c*d?", "a_b_c_d_.preset"}, std::pair{"..", "__.preset"}));

} // namespace
} // namespace Nuvrel::Audio::Plugin
