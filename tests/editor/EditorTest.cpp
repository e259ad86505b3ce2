/*
 * Drives the plug-in's editor through real windows: opening, moving and closing, gestures, undo,
 * the choice of a preset's own skin, and the fallbacks when a skin does not load. Skins are
 * written as files into the test's data folder, and boxes and file dialogs are answered by helpers
 * that also record what was asked, so the order of the questions can be checked. Work handed to
 * the GUI thread is done only when a test pumps its messages, which is why many checks come in
 * pairs, before and after pumping. The parameterized tests take their expected boxes and final
 * skin from tables.
 */
#include "foundation/serialization/SerializerFunction.h"
#include "plugin/internals/GUIConnections.h"
#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DefaultSettings.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/StoredStates.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/Keyboard.h"
#include "support/gui/ModalAnswer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <string_view>
#include <thread>
#include <vector>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ARGB blue = 0x0000FF;
// These texts are compared whole with what the boxes show, and the tables below list them in the
// order in which the user meets them.
constexpr const char* chooseValidSkin = "Could not load skin. Please choose a valid skin file.";
constexpr const char* loadingGlobal = "Loading global skin.";
constexpr const char* globalFailed = "Could not load global skin. Loading factory default skin instead.";
constexpr const char* factoryFailed = "Could not load factory default skin. Please reinstall the software.";
// This is well-formed XML, so the reader accepts it. Loading fails later, in the model, because
// the link names two parameters that the skin does not define.
constexpr const char* brokenSkin = "<SKIN><MODEL><PARAM_LINK from='nothing' to='nowhere'/></MODEL></SKIN>";

// Keeps the order in which the boxes appeared, so a test can compare the whole sequence at once.
std::vector<std::string> Texts(const CMessageBoxAnswer& boxes)
{
    std::vector<std::string> texts;
    for (const CSeenMessageBox& box : boxes.GetSeen())
        texts.push_back(box.text);
    return texts;
}

class EditorTest : public CEditorFixture
{
protected:
    /// Counts the passes over skin files: two for each build.
    CEventCounter CountPasses() { return CEventCounter(GetEditor().GetSkinWindow().GetReportEvents()); }
};

TEST_F(EditorTest, OpensTheFactorySkinHiddenInTheHostAndBuildsItAgainOnlyAfterClosing)
{
    WriteSkin("Skins/default.xml", "", "width='120' height='80' background_color='#0000FF'");
    CAudioPluginSkinGUI& editor = GetEditor();
    // Subscribed before the first opening, so that the first build is counted too.
    CEventCounter passes = CountPasses();
    const CMessageBoxAnswer boxes;

    ASSERT_TRUE(Open());
    EXPECT_THAT(Texts(boxes), IsEmpty());
    const HWND page = static_cast<HWND>(editor.GetWindowHandle());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(GetParent(page), host.GetHandle());
    EXPECT_FALSE(IsWindowVisible(page)) << "the host shows it when it is ready";
    EXPECT_EQ(editor.GetSize(), C2DSize(120, 80));
    EXPECT_STREQ(editor.GetTitle(), "");
    EXPECT_EQ(passes.TakeCount(), 2);
    EXPECT_TRUE(editor.UsesGlobalSkin());

    editor.SetVisible(true);
    editor.SetBounds({10, 20, 120, 80});
    const CPicture picture = host.Capture();
    EXPECT_EQ(picture.ColorAt(70, 60), blue);
    // The area of blue must equal the bounds that were set, which shows both that the background
    // fills the window and that the window sits where the host put it.
    EXPECT_EQ(picture.FindColor(blue), Core::C2DRectangle(10, 20, 120, 80));

    // As a host page does: built in a hidden window to learn its size, then moved into the page's own.
    const CTestWindow pageWindow({300, 200});
    ASSERT_TRUE(editor.OpenWindow(pageWindow.GetHandle()));
    EXPECT_EQ(editor.GetWindowHandle(), page) << "moved, not built again";
    EXPECT_EQ(GetParent(page), pageWindow.GetHandle());
    // TakeCount also starts the count afresh: the readings are 2 for the first build, 0 for the
    // move and 2 after closing and opening again.
    EXPECT_EQ(passes.TakeCount(), 0);
    EXPECT_EQ(pageWindow.Capture().ColorAt(70, 60), blue);

    editor.CloseWindow();
    EXPECT_EQ(editor.GetWindowHandle(), nullptr);
    ASSERT_TRUE(Open());
    EXPECT_EQ(passes.TakeCount(), 2);
    EXPECT_FALSE(editor.OpenWindow(nullptr));
}

TEST_F(EditorTest, OpeningAndClosingLeavesNoWindowOrGdiObjectBehind)
{
    WriteSkin("Skins/default.xml", "<ROW><CELL width='30' height='20'/><CELL width='30' height='20'/></ROW>");
    // One full cycle runs before the baselines are taken, so that anything created once and then
    // kept is not mistaken for a leak.
    ASSERT_TRUE(Open());
    GetEditor().CloseWindow();
    PumpMessages();
    const int windows = CountThreadWindows();
    const CGdiObjectCounter gdiObjects;

    // Repeating the cycle makes a small leak plain: one object left behind each time would add up
    // to 20.
    for (int cycle = 0; cycle < 20; ++cycle)
    {
        ASSERT_TRUE(Open());
        GetEditor().SetVisible(true);
        PumpMessages();
        GetEditor().CloseWindow();
    }
    PumpMessages();
    EXPECT_EQ(CountThreadWindows(), windows);
    // The windows must match exactly, but the GDI count may also fall below its baseline, for
    // instance when something from the first cycle is released late.
    EXPECT_LE(gdiObjects.GetCount(), 0);
}

TEST_F(EditorTest, AGestureOnTheSkinMarksThePresetModifiedAndTellsTheHost)
{
    WriteSkin("Skins/default.xml", "<PARAM id='zoom' max='10' persistent='true'/>");
    ASSERT_TRUE(Open());
    CAudioPluginSkinGUI& editor = GetEditor();
    CEventCounter hostChanges(editor.GetChangeEvents());
    CEventCounter modifiedEvents(editor.GetModifiedEvents());

    AppEngine::ISkinUI& skin = editor.GetSkinWindow().GetSkinUI();
    // The value is set between the begin and the end of a capture, as a control does during a
    // drag. The whole gesture must give a single modified event.
    skin.BeginCapture();
    GetModelObject<AppEngine::ICaptureParam>(skin.GetSkinModel(), "zoom").SetValue(4);
    skin.EndCapture();
    // The host's notice may arrive through the message queue, so the test pumps until it is there
    // instead of checking at once.
    EXPECT_TRUE(PumpUntil([&] { return hostChanges.GetCount() > 0; }));
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(modifiedEvents.GetCount(), 1);
}

TEST_F(EditorTest, UndoFollowsTheHistoryOnTheGUIThread)
{
    WriteSkin("Skins/default.xml", "");
    ASSERT_TRUE(Open());
    CAudioPluginSkinGUI& editor = GetEditor();
    DataModel::Objects::IConstAction& undo = *editor.GetUndoAction();
    EXPECT_STREQ(undo.GetInfo().GetName(), "Undo");
    EXPECT_FALSE(undo.IsEnabled());
    CEventCounter enabledChanges(undo.GetEnableChangedEventProvider());

    GetInstance().params[CTestInstance::Gain].SetValue(0.25);
    // The changed gain gives this step something that differs from the state before it, which is
    // what makes undo available.
    editor.RecordUndoStep();
    EXPECT_TRUE(undo.IsEnabled());
    EXPECT_EQ(enabledChanges.GetCount(), 0) << "the history's news is carried over to the GUI thread";
    PumpMessages();
    EXPECT_GE(enabledChanges.GetCount(), 1);

    undo.Execute();
    // The action learns of the history's new state only through the queue, so IsEnabled is read
    // after pumping.
    PumpMessages();
    EXPECT_FALSE(undo.IsEnabled());
    EXPECT_NE(GetInstance().params[CTestInstance::Gain].GetValue(), 0.25);
}

TEST_F(EditorTest, SkinsSeeThePluginsVariablesAndThoseThatItAdds)
{
    // The zero after the variable is literal text: with three input parameters the width reads
    // "30". The height comes wholly from the define, which has to be set before the skin is built.
    WriteSkin("Skins/default.xml", "", "width='$PLUGIN_INPUT_PARAMS_COUNT$0' height='$HEIGHT$'");
    GetEditor().SetSkinDefine("HEIGHT", "44");
    ASSERT_TRUE(Open());
    EXPECT_EQ(GetEditor().GetSize(), C2DSize(30, 44)) << "three inputs";
}

TEST_F(EditorTest, ThePresetGetsASkinOfItsOwnAndGoesBackToTheGlobalOne)
{
    WriteSkin("Skins/default.xml", "", "width='50' height='40'");
    const Core::CFilePath own = WriteSkin("Skins/own.xml", "", "width='70' height='30'");
    const Core::CFilePath broken = WriteData("Skins/broken.xml", brokenSkin);
    ASSERT_TRUE(Open());
    CAudioPluginSkinGUI& editor = GetEditor();
    Serialization::IHistoryManager& history = GetInstance().internals.GetHistoryManager();
    {
        // Without a file to give, the helper cancels the dialog. Each helper lives in a block of
        // its own, so it answers only the command made there.
        const CFileDialogAnswer cancel;
        editor.SetPresetSkin();
        ASSERT_EQ(cancel.GetSeen().size(), 1u);
        EXPECT_EQ(cancel.GetSeen()[0].title, "Choose skin for current preset");
    }
    EXPECT_TRUE(editor.UsesGlobalSkin()) << "cancelled";
    EXPECT_FALSE(editor.IsModified());
    {
        const CFileDialogAnswer choose(own.GetCString());
        editor.SetPresetSkin();
    }
    EXPECT_FALSE(editor.UsesGlobalSkin());
    EXPECT_EQ(editor.GetSkinFile(), own);
    EXPECT_EQ(editor.GetSize(), C2DSize(70, 30));
    EXPECT_TRUE(editor.IsModified());
    EXPECT_TRUE(history.CanUndo());

    // Cleared so that the later check shows that going back to the global skin marks the preset
    // modified by itself.
    editor.SetModified(false);
    editor.UseGlobalSkin();
    EXPECT_TRUE(editor.UsesGlobalSkin());
    EXPECT_EQ(editor.GetSize(), C2DSize(50, 40));
    EXPECT_TRUE(editor.IsModified());

    // A broken choice, then none: the skin that was shown becomes the preset's own.
    {
        // The list holds one file: the first dialog returns the broken skin, and the second, which
        // follows the error box, finds the list used up and is cancelled.
        const CFileDialogAnswer dialogs(std::vector<std::string>{broken.GetCString()});
        const CMessageBoxAnswer boxes;
        editor.SetPresetSkin();
        EXPECT_EQ(dialogs.GetSeen().size(), 2u);
        EXPECT_THAT(Texts(boxes), ElementsAre(chooseValidSkin));
    }
    // The size is 50 by 40 as before, so only this flag tells that the same factory file now
    // belongs to the preset.
    EXPECT_FALSE(editor.UsesGlobalSkin());
    EXPECT_EQ(editor.GetSkinFile(), GetFactorySkin());
    EXPECT_EQ(editor.GetSize(), C2DSize(50, 40));
}

// Only the XML reader's messages carry a line, so the author learns what is wrong and the guide says where to look.
TEST_F(EditorTest, ABrokenFormulaIsReportedBeforeTheSkinIsGivenUp)
{
    // The formula lacks its right operand, so the parameter cannot be created, and that in turn
    // ends the parsing: two lines in one report.
    WriteData("Skins/default.xml", "<SKIN>\n<MODEL>\n<FORMULA_PARAM id='f' formula='1+'/>\n</MODEL>\n</SKIN>");
    GetEditor().GetSkinWindow().SetShowReport(true);
    // Answers the file dialog that may follow the error boxes, so that the test does not wait for
    // a user.
    const CFileDialogAnswer cancel;
    const CMessageBoxAnswer boxes;
    Open();
    ASSERT_FALSE(boxes.GetSeen().empty());
    EXPECT_EQ(boxes.GetSeen()[0].caption, "Skin Parsing Error");
    EXPECT_EQ(boxes.GetSeen()[0].text,
              "There were errors while parsing the skin:\n- error: Cannot create param, invalid formula.\n"
              "- error: Fatal error: skin parsing failed");
    EXPECT_EQ(Texts(boxes)[1], chooseValidSkin);
}

TEST_F(EditorTest, AWindowClosedWhileTheUserIsToldOfABrokenSkinKeepsThePresetsSkin)
{
    WriteSkin("Skins/default.xml", "", "width='50' height='40'");
    const Core::CFilePath own = WriteSkin("Skins/own.xml", "", "width='70' height='30'");
    const Core::CFilePath broken = WriteData("Skins/broken.xml", brokenSkin);
    ASSERT_TRUE(Open());
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(editor.SetPresetSkinFile(own));
    // Cleared so that the check at the end can tell whether the abandoned command marked the
    // preset modified.
    editor.SetModified(false);

    // The host takes the page away while the box about the broken choice is up.
    std::vector<std::string> boxes;
    // File dialogs have the same window class as message boxes, so the title decides as well.
    // Otherwise the dialog that offers the broken file would be taken for a box.
    const auto isBox = [](HWND window) {
        char title[64] = {};
        GetWindowTextA(window, title, sizeof title);
        return ReadClassName(window) == "#32770" &&
               (std::string_view(title) == "Error" || std::string_view(title) == "Information");
    };
    const CModalAnswer closer(isBox, [&](HWND box) {
        char text[256] = {};
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        boxes.emplace_back(text);
        // The window closes while the box's modal loop is still running inside SetPresetSkin. The
        // OK is posted, not sent, so the box ends only after this handler has returned.
        editor.CloseWindow();
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    const CFileDialogAnswer dialogs(std::vector<std::string>{broken.GetCString()});
    editor.SetPresetSkin();
    PumpMessages();

    // With the window still open, a second dialog would follow the box, as in the test of the
    // preset's own skin above.
    EXPECT_EQ(dialogs.GetSeen().size(), 1u) << "nothing is asked of the user for a window that is gone";
    EXPECT_THAT(boxes, ElementsAre(chooseValidSkin));
    EXPECT_FALSE(editor.UsesGlobalSkin());
    EXPECT_EQ(editor.GetSkinFile(), own);
    EXPECT_FALSE(editor.IsModified());

    ASSERT_TRUE(Open());
    EXPECT_EQ(editor.GetSize(), C2DSize(70, 30));
}

// What is wrong, and what the user does about it: the boxes in their order, and the skin that is shown at the end.
struct FallbackCase
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and each name must be unique.
    const char* name;
    const char* ownSkin;       // In the preset's state; null for the global skin.
    const char* globalContent; // Null: the global skin is the factory's.
    const char* factoryContent;
    std::vector<std::string> boxes;
    const char* shown; // The file in the data folder; null for none.
    // What UsesGlobalSkin must return after opening. It is false when no skin could be loaded at
    // all, even though the preset named none.
    bool useDefault;
};

// The global and the factory skin can both have this content, so the test tells them apart by
// their file and not by their size.
constexpr const char* goodSkin = "<SKIN width='50' height='40'/>";

// Each failure leads one step further down: own skin, global skin, factory skin. In
// "OwnAndGlobalBroken" the missing own skin gives the first two boxes, the broken global one gives
// globalFailed, and default.xml is shown. Where the global skin is the factory's already, its
// failure leads straight to factoryFailed.
const FallbackCase fallbackCases[] = {
    {"OwnSkinMissing",
     "Skins/missing.xml",
     goodSkin,
     goodSkin,
     {chooseValidSkin, loadingGlobal},
     "Skins/global.xml",
     true},
    {"GlobalSkinBroken", nullptr, brokenSkin, goodSkin, {chooseValidSkin}, "Skins/default.xml", true},
    {"OwnAndGlobalBroken",
     "Skins/missing.xml",
     brokenSkin,
     goodSkin,
     {chooseValidSkin, loadingGlobal, globalFailed},
     "Skins/default.xml",
     true},
    {"FactorySkinBroken", nullptr, nullptr, brokenSkin, {chooseValidSkin, factoryFailed}, nullptr, false},
};

class SkinFallbackTest : public EditorTest, public testing::WithParamInterface<FallbackCase>
{
};

INSTANTIATE_TEST_SUITE_P(Cases, SkinFallbackTest, testing::ValuesIn(fallbackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SkinFallbackTest, ShowsTheBoxesInTurnAndTheSkinThatFinallyLoads)
{
    const FallbackCase& test = GetParam();
    GetEditor(); // The first instance reads the preferences.
    WriteData("Skins/default.xml", test.factoryContent);
    const Core::CFilePath global =
        test.globalContent ? WriteData("Skins/global.xml", test.globalContent) : GetFactorySkin();
    // Set after the editor exists, because creating the first instance reads the preferences and
    // would replace this choice.
    GetDefaults().SetSkinFile(global);
    if (test.ownSkin)
        FromXml(std::string("<R version='1' useDefault='0' skinFile='") + test.ownSkin + "'/>", GetEditor());

    // Every offer to choose another file is declined, so the editor has to go on to its next
    // fallback.
    const CFileDialogAnswer cancel;
    const CMessageBoxAnswer boxes;
    ASSERT_TRUE(Open()) << "an editor without a skin is open all the same";
    EXPECT_EQ(Texts(boxes), test.boxes);
    EXPECT_EQ(GetEditor().GetSkinWindow().IsLoaded(), test.shown != nullptr);
    EXPECT_EQ(GetEditor().UsesGlobalSkin(), test.useDefault);
    if (test.shown)
    {
        // The table writes its paths with forward slashes, so the path is normalized before it is
        // compared with the editor's.
        Core::CFilePath shown = GetDataFolder() / test.shown;
        shown.Normalize();
        EXPECT_EQ(GetEditor().GetSkinFile(), shown);
        // Reads the preferences back from where they are stored, so the check covers what was
        // written and not just the value in memory.
        GetDefaults().Load();
        EXPECT_EQ(GetDefaults().GetSkinFile(), GetEditor().GetSkinFile()) << "the preferences name the skin shown";
    }
}

// The host loads a state with a good skin of the preset's own while the user is asked about a broken one. What the
// host loaded stands: its skin, with its values, is shown once the user has answered, in place of any fallback, and it
// is what a save writes.
enum class BrokenBy
{
    Opening,      // The preset's skin, as the window opens.
    LoadedState,  // An earlier state that the host loaded, as the GUI thread applies it.
    PresetCommand // "Set Preset Skin..." on the global skin, which asks for a file at once.
};

struct LoadWhileAskedCase
{
    const char* name;
    BrokenBy brokenBy;
    const char* trigger; // The text of the box, or the title of the dialog, that is up when the host loads.
    // Everything that the user is asked, in order. The trigger is the last entry in each row, so a
    // question that comes after the host's load makes the comparison fail.
    std::vector<std::string> asked;
};

constexpr const char* presetDialog = "Choose skin for current preset";

// The first three rows stop the same chain of questions at successive points: the error box, the
// file dialog after it, and the box that announces the global skin.
const LoadWhileAskedCase loadWhileAskedCases[] = {
    {"BrokenSkinBox", BrokenBy::Opening, chooseValidSkin, {chooseValidSkin}},
    {"SkinDialog", BrokenBy::Opening, presetDialog, {chooseValidSkin, presetDialog}},
    {"GlobalSkinBox", BrokenBy::Opening, loadingGlobal, {chooseValidSkin, presetDialog, loadingGlobal}},
    {"BoxOfAnEarlierState", BrokenBy::LoadedState, chooseValidSkin, {chooseValidSkin}},
    {"PresetSkinCommand", BrokenBy::PresetCommand, presetDialog, {presetDialog}},
};

class LoadWhileAskedTest : public EditorTest, public testing::WithParamInterface<LoadWhileAskedCase>
{
protected:
    /// The editor's part of a state: the preset's own skin, and a value of its "zoom".
    static std::string OwnSkinState(const char* skinFile, double zoom)
    {
        return ToXml(Serialization::TSerializerFunction([=](Serialization::IWriteDataStream& stream) {
            AppEngine::CSkinModel::CState state;
            state.params.emplace_back("zoom", zoom);
            // The inner serializer holds the state by reference, which is sound because both live
            // until WriteObject below has returned.
            const Serialization::TSerializerFunction skin([&state](Serialization::IWriteDataStream& skinStream) {
                return skinStream.WriteInt("version", 2) && skinStream.WriteObject("state", state);
            });
            return stream.WriteInt("version", 1) && stream.WriteBool("useDefault", false) &&
                   stream.WriteString("skinFile", skinFile) && stream.WriteBool("changedSincePresetLoaded", false) &&
                   stream.WriteObject("skin", skin);
        }));
    }
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadWhileAskedTest, testing::ValuesIn(loadWhileAskedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(LoadWhileAskedTest, TheLoadedStateStandsOnceTheUserHasAnswered)
{
    const LoadWhileAskedCase& test = GetParam();
    constexpr const char* zoom = "<PARAM id='zoom' max='10' persistent='true'/>";
    WriteSkin("Skins/default.xml", zoom, "width='50' height='40'");
    const Core::CFilePath own = WriteSkin("Skins/own.xml", zoom, "width='70' height='30'");
    WriteData("Skins/broken.xml", brokenSkin);
    CAudioPluginSkinGUI& editor = GetEditor();
    const std::string brokenState = OwnSkinState("Skins/broken.xml", 3);
    // In the opening case the state comes first, so that Open meets the broken skin. The other
    // cases need a window that already shows the global skin.
    if (test.brokenBy == BrokenBy::Opening)
        FromXml(brokenState, editor);
    else
        ASSERT_TRUE(Open());

    // Every box is confirmed and every dialog cancelled; the host loads as the trigger is up.
    std::vector<std::string> asked;
    // The class alone is tested here, so message boxes and file dialogs both arrive, and the
    // handler tells them apart by their title.
    const CModalAnswer user([](HWND window) { return ReadClassName(window) == "#32770"; },
                            [&](HWND window) {
                                char title[128] = {};
                                GetWindowTextA(window, title, sizeof title);
                                char text[256] = {};
                                GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
                                const bool dialog = std::string_view(title) == presetDialog;
                                asked.emplace_back(dialog ? title : text);
                                // The count restricts the load to the last expected question. The
                                // thread is joined before any answer is posted, so the load has to
                                // finish while the box is up and while this thread serves no
                                // messages.
                                if (asked.back() == test.trigger && asked.size() == test.asked.size())
                                    std::thread([&] { FromXml(OwnSkinState("Skins/own.xml", 7), editor); }).join();
                                const int button = dialog ? IDCANCEL : IDOK;
                                // Posted as a button's click notification, with the button's
                                // handle, so the window closes only after this handler has
                                // returned.
                                PostMessageA(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                                             reinterpret_cast<LPARAM>(GetDlgItem(window, button)));
                            });
    switch (test.brokenBy)
    {
    case BrokenBy::Opening:
        ASSERT_TRUE(Open());
        break;
    case BrokenBy::LoadedState:
        // The load only changes the editor's members. The broken skin is met, and the box shown,
        // when PumpMessages below applies the state on this thread.
        std::thread([&] { FromXml(brokenState, editor); }).join();
        break;
    case BrokenBy::PresetCommand:
        editor.SetPresetSkin();
        break;
    }
    PumpMessages();

    EXPECT_EQ(asked, test.asked) << "nothing more is asked once the host has loaded";
    EXPECT_EQ(editor.GetSize(), C2DSize(70, 30));
    // The broken state carried 3 and the host's later one 7, so this value shows which state won.
    EXPECT_EQ(GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "zoom").GetValue(), 7);
    EXPECT_FALSE(editor.UsesGlobalSkin());
    EXPECT_EQ(editor.GetSkinFile(), own);
    EXPECT_FALSE(editor.IsModified()) << "as the state says";
    const std::string saved = ToXml(editor);
    // The state was loaded with a forward slash, but a save writes the normalized path, still
    // relative to the data folder.
    EXPECT_THAT(saved, testing::HasSubstr(R"(useDefault="0" skinFile="Skins\own.xml")"));
    EXPECT_THAT(saved, testing::HasSubstr(R"(name="zoom" value="7")"));
    GetDefaults().Load();
    EXPECT_EQ(GetDefaults().GetSkinFile(), GetFactorySkin()) << "the global skin is not the fallback's";
}

/// The history of an instance, which checks at each record whether another thread can take the editor's lock
/// meanwhile: the history takes the program lock, and that comes before the editor's.
class CLockProbingHistory final : public Serialization::IHistoryManager
{
public:
    // Both references are kept for the life of the object, so the history and the editor have to
    // outlive it.
    CLockProbingHistory(Serialization::IHistoryManager& history, const CAudioPluginSkinGUI& editor)
        : history(history), editor(editor)
    {
    }

    bool CanRedo() const override { return history.CanRedo(); }
    bool CanUndo() const override { return history.CanUndo(); }
    void Redo() override { history.Redo(); }
    void Undo() override { history.Undo(); }
    void Store() override
    {
        // Kept, not waited for here: while the editor holds its lock, the probe waits for this call to return.
        probes.push_back(std::async(std::launch::async, [this] { editor.GetSkinFile(); }));
        // The probe needs only the editor's lock. If it has not finished after two seconds, the
        // lock is taken to be held by the caller of Store, and the call is counted before it is
        // passed on.
        if (probes.back().wait_for(std::chrono::seconds(2)) != std::future_status::ready)
            ++storesUnderTheEditorLock;
        history.Store();
    }
    void UpdateCurrent() override { history.UpdateCurrent(); }
    void ClearHistory() override { history.ClearHistory(); }
    Core::IEventProvider& GetCanRedoChangedEvent() override { return history.GetCanRedoChangedEvent(); }
    Core::IEventProvider& GetCanUndoChangedEvent() override { return history.GetCanUndoChangedEvent(); }

    int storesUnderTheEditorLock = 0;

private:
    Serialization::IHistoryManager& history;
    const CAudioPluginSkinGUI& editor;
    // A future from std::async waits in its destructor, so this object is gone only after each
    // probe has had the lock.
    std::vector<std::future<void>> probes;
};

// Returns the first edit control at any depth below the parent, or null if there is none.
HWND FindEditBox(HWND parent)
{
    HWND found = nullptr;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM result) {
            if (ReadClassName(child) != "Edit")
                return TRUE;
            *reinterpret_cast<HWND*>(result) = child;
            // Ends the enumeration at the first match, so a later edit control cannot replace the
            // result.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST_F(EditorTest, AHostThatConnectsWhileTheUserTypesInTheSkinRecordsNoHistoryUnderTheEditorsLock)
{
    // The skin goes while its box holds the gesture and the typed text, which it writes as it loses the focus.
    WriteSkin(
        "Skins/default.xml",
        "<PARAM id='zoom' max='10' persistent='true'/><PARAM_TEXT_EDIT_BOX param_id='zoom' width='40' height='20'/>");
    CAudioPluginSkinGUI& editor = GetEditor();
    // Wraps the instance's real history, so steps are still stored and only Store gains the probe.
    CLockProbingHistory history(GetInstance().internals.GetHistoryManager(), editor);
    const CGUIConnections probed(PluginObjects{.historyManager = &history, .defaultSettings = &GetDefaults()});
    editor.Connect(&probed);
    ASSERT_TRUE(Open());
    editor.SetVisible(true);
    const HWND box = FindEditBox(static_cast<HWND>(editor.GetWindowHandle()));
    ASSERT_NE(box, nullptr);
    SetFocus(box);
    TypeText(box, "7");
    // Makes sure that the typed text has opened a gesture. Without one, the second Connect would
    // have nothing to record and the test would prove nothing.
    ASSERT_TRUE(editor.GetSkinWindow().GetSkinUI().IsCaptured());

    // Connecting takes the skin down, the box loses the focus and writes its 7, and the gesture
    // that ends there may reach Store. By then the editor must not hold its lock.
    editor.Connect(&probed);
    EXPECT_EQ(history.storesUnderTheEditorLock, 0);
    // The probing history and its connections are locals, so the editor is given the instance's
    // own before they go.
    editor.Connect(&GetInstance().GetBag());
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
