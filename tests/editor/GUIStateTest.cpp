#include "foundation/serialization/SerializerFunction.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/StoredStates.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/ModalAnswer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class GUIStateTest : public CEditorFixture
{
protected:
    GUIStateTest() { WriteSkin("Skins/default.xml", ""); }

    static std::string OwnSkin(const std::string& path, const char* modified = "0")
    {
        return "<R version='1' useDefault='0' skinFile='" + path + "' changedSincePresetLoaded='" + modified + "'/>";
    }
};

TEST_F(GUIStateTest, KeepsASkinOfTheDataFolderRelativeSoThatItIsFoundAfterAMove)
{
    CAudioPluginSkinGUI& editor = GetEditor();
    EXPECT_THAT(ToXml(editor), Not(HasSubstr("skinFile"))) << "the global skin is not named";

    ASSERT_TRUE(FromXml(OwnSkin("Skins/own.xml"), editor));
    EXPECT_EQ(editor.GetSkinFile(), GetDataFolder() / "Skins" / "own.xml");
    EXPECT_FALSE(editor.UsesGlobalSkin());
    const std::string saved = ToXml(editor);
    EXPECT_THAT(saved, HasSubstr(R"(skinFile="Skins\own.xml")"));

    const Core::CFilePath elsewhere = sandbox.environment.root.GetPath("Elsewhere/own.xml");
    ASSERT_TRUE(FromXml(OwnSkin(elsewhere.GetCString()), editor));
    EXPECT_THAT(ToXml(editor), HasSubstr(std::string("skinFile=\"") + elsewhere.GetCString() + "\""));

    sandbox.environment.libraryPath = sandbox.environment.root.GetPath("Moved/Scope.dll");
    CAudioPluginSkinGUI moved;
    ASSERT_TRUE(FromXml(saved, moved));
    EXPECT_EQ(moved.GetSkinFile(), sandbox.environment.root.GetPath("Moved/Scope data/Skins/own.xml"));
}

TEST_F(GUIStateTest, AStateReadOnAnotherThreadChangesTheSkinOnTheGUIThread)
{
    const Core::CFilePath other = WriteSkin("Skins/other.xml", "", "width='70' height='30'");
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(Open());
    const C2DSize before = editor.GetSize();
    CEventCounter modifiedEvents(editor.GetModifiedEvents());
    CEventCounter passes(editor.GetSkinWindow().GetReportEvents());

    std::thread reader([&] { FromXml(OwnSkin("Skins/other.xml", "1"), editor); });
    reader.join();
    EXPECT_EQ(editor.GetSkinFile(), other) << "the members change at once";
    EXPECT_TRUE(editor.IsModified());
    EXPECT_EQ(editor.GetSize(), before) << "the window changes on its own thread";
    EXPECT_EQ(modifiedEvents.GetCount(), 0);

    PumpMessages();
    EXPECT_EQ(editor.GetSize(), C2DSize(70, 30));
    EXPECT_EQ(modifiedEvents.GetCount(), 1);
    EXPECT_EQ(passes.TakeCount(), 2);

    FromXml(OwnSkin("Skins/other.xml", "1"), editor);
    PumpMessages();
    EXPECT_EQ(passes.TakeCount(), 0) << "the same skin is not built again";
}

TEST_F(GUIStateTest, UndoBringsBackTheSkinAndTheFlagOfTheEarlierStep)
{
    const Core::CFilePath first = WriteSkin("Skins/a.xml", "", "width='50' height='40'");
    const Core::CFilePath second = WriteSkin("Skins/b.xml", "", "width='70' height='30'");
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(editor.SetPresetSkinFile(first));
    editor.RecordUndoStep();
    ASSERT_TRUE(editor.SetPresetSkinFile(second));
    editor.SetModified(true);
    editor.RecordUndoStep();
    CEventCounter modifiedEvents(editor.GetModifiedEvents());

    // Undo reads only what differs between the two states: not "useDefault", which is false in both.
    GetInstance().internals.GetHistoryManager().Undo();
    EXPECT_EQ(editor.GetSkinFile(), first);
    EXPECT_FALSE(editor.IsModified());
    PumpMessages();
    EXPECT_EQ(editor.GetSize(), C2DSize(50, 40));
    EXPECT_EQ(modifiedEvents.GetCount(), 1);
    EXPECT_FALSE(editor.UsesGlobalSkin());
}

TEST_F(GUIStateTest, TheSkinModelIsSuspendedAtOnceWhileClosedAndInTurnWhileOpen)
{
    CAudioPluginSkinGUI& editor = GetEditor();
    AppEngine::ISkinModel& model = editor.GetSkinWindow().GetSkinUI().GetSkinModel();
    editor.SuspendSkinModel();
    EXPECT_FALSE(model.IsEnabled());
    editor.ResumeSkinModel();
    EXPECT_TRUE(model.IsEnabled());

    ASSERT_TRUE(Open());
    editor.SuspendSkinModel();
    EXPECT_TRUE(model.IsEnabled()) << "posted";
    PumpMessages();
    EXPECT_FALSE(model.IsEnabled());
    editor.ResumeSkinModel();
    PumpMessages();
    EXPECT_TRUE(model.IsEnabled());
}

TEST_F(GUIStateTest, WhatWasQueuedForAWindowThatClosesIsStillDone)
{
    WriteSkin("Skins/default.xml", "<PARAM id='zoom' max='10' persistent='true'/>");
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(Open());
    const auto zoom = [&]() -> AppEngine::ICaptureParam& {
        return GetModelObject<AppEngine::ICaptureParam>(editor.GetSkinWindow().GetSkinUI().GetSkinModel(), "zoom");
    };
    zoom().SetValue(7);
    const std::string saved = ToXml(editor);
    zoom().SetValue(1);

    // A state load on another thread: the window closes before the GUI thread has served any of it.
    editor.SuspendSkinModel();
    PumpMessages();
    FromXml(saved, editor);
    editor.ResumeSkinModel();
    editor.CloseWindow();
    EXPECT_TRUE(editor.GetSkinWindow().GetSkinUI().GetSkinModel().IsEnabled());

    ASSERT_TRUE(Open());
    EXPECT_EQ(zoom().GetValue(), 7);
}

// The skin's part of a save comes from the values that the GUI thread last published, never from the skin itself,
// which that thread may be tearing down or building at the same moment.
class SkinStateAcrossThreadsTest : public GUIStateTest
{
protected:
    static constexpr int paramCount = 300;

    static std::string Params(char prefix)
    {
        std::string content;
        for (int index = 0; index < paramCount; ++index)
            content += std::string("<PARAM id='") + prefix + std::to_string(index) + "' max='10' persistent='true'/>";
        return content;
    }

    AppEngine::ICaptureParam& Param(const char* id)
    {
        return GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), id);
    }

    /// The editor's part of a state with nothing but one value of the skin's, as an undo step carries it.
    static auto SkinValue(double value)
    {
        return Serialization::TSerializerFunction([value](Serialization::IWriteDataStream& stream) {
            AppEngine::CSkinModel::CState state;
            state.params.emplace_back("a5", value);
            const Serialization::TSerializerFunction skin([&state](Serialization::IWriteDataStream& skinStream) {
                return skinStream.WriteInt("version", 2) && skinStream.WriteObject("state", state);
            });
            return stream.WriteObject("skin", skin);
        });
    }

    static bool Holds(const std::string& saved, const std::string& text) { return saved.find(text) != saved.npos; }

    /// What a save made on another thread writes, while this thread waits for it without serving its queue.
    std::string SaveElsewhere()
    {
        std::string saved;
        std::thread saver([&] { saved = ToXml(GetEditor()); });
        saver.join();
        return saved;
    }
};

TEST_F(SkinStateAcrossThreadsTest, SavesOnAnotherThreadSurviveTheGUIThreadSwitchingSkins)
{
    WriteSkin("Skins/default.xml", Params('a'));
    const Core::CFilePath own = WriteSkin("Skins/own.xml", Params('b'));
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(Open());

    std::atomic<bool> stop{false};
    std::atomic<int> saves{0};
    std::atomic<int> incomplete{0};
    const std::string whole = "pCount=\"" + std::to_string(paramCount) + "\"";
    std::thread saver([&] {
        while (!stop)
        {
            if (!Holds(ToXml(editor), whole))
                ++incomplete;
            ++saves;
        }
    });
    // And undo steps that change one value of the skin's, read over the values that it has.
    std::atomic<int> steps{0};
    std::thread undoer([&] {
        for (double value = 0; !stop; ++value, ++steps)
        {
            ApplyDifference(SkinValue(value), SkinValue(value + 1), editor);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    // The GUI thread switches through the skin commands, and then through states that the host loads, which it
    // applies in turn.
    const auto commands = [&](bool toOwn) {
        if (!toOwn)
            return editor.UseGlobalSkin();
        const CFileDialogAnswer choose(own.GetCString());
        editor.SetPresetSkin();
    };
    const auto states = [&](bool toOwn) {
        FromXml(toOwn ? OwnSkin("Skins/own.xml") : "<R version='1' useDefault='1'/>", editor);
        PumpMessages();
    };
    constexpr int rounds = 4;
    for (const auto& switchTo : {std::function<void(bool)>(commands), std::function<void(bool)>(states)})
    {
        for (int round = 0; round < rounds; ++round)
        {
            switchTo(true);
            ASSERT_FALSE(editor.UsesGlobalSkin());
            ASSERT_TRUE(Has("b0"));
            switchTo(false);
            ASSERT_TRUE(Has("a0"));
        }
    }
    stop = true;
    saver.join();
    undoer.join();
    PumpMessages();
    std::printf("%d saves, %d undo steps\n", saves.load(), steps.load());
    EXPECT_GT(saves, rounds);
    EXPECT_GT(steps, rounds);
    EXPECT_EQ(incomplete, 0) << "every save holds the values of one whole skin";
}

TEST_F(SkinStateAcrossThreadsTest, ASaveHoldsTheValuesLastSetOnTheGUIThread)
{
    WriteSkin("Skins/default.xml", Params('a'));
    ASSERT_TRUE(Open());

    // As a control sets them, one after the other, each followed at once by a save that this thread waits for.
    for (const double value : {7.0, 3.5, 0.0})
    {
        Param("a17").SetValue(value);
        std::ostringstream expected;
        expected << "name=\"a17\" value=\"" << value << "\"";
        EXPECT_TRUE(Holds(SaveElsewhere(), expected.str())) << expected.str();
    }

    // A state that the host loads reaches the skin once the GUI thread serves its queue. A save made before that
    // already holds it, and so does an undo step read over it meanwhile.
    Param("a3").SetValue(2);
    const std::string saved = ToXml(GetEditor());
    Param("a3").SetValue(9);
    std::thread([&] { FromXml(saved, GetEditor()); }).join();
    EXPECT_TRUE(Holds(SaveElsewhere(), R"(name="a3" value="2")"));
    std::thread([&] { ApplyDifference(SkinValue(0), SkinValue(4), GetEditor()); }).join();
    EXPECT_EQ(Param("a3").GetValue(), 9) << "not yet";

    PumpMessages();
    EXPECT_EQ(Param("a3").GetValue(), 2);
    EXPECT_EQ(Param("a0").GetValue(), 4) << "the step changes the first of the values";
    EXPECT_TRUE(Holds(SaveElsewhere(), R"(name="a3" value="2")"));
}

TEST_F(SkinStateAcrossThreadsTest, SavesAndLoadsElsewhereDoNotWaitWhileTheClosingWindowTearsItsSkinDown)
{
    WriteSkin("Skins/default.xml", Params('a'));
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(Open());
    Param("a3").SetValue(2);
    const std::string loaded = ToXml(editor);
    Param("a3").SetValue(5);

    // The skin's teardown is held here, on the GUI thread, while a host's thread saves and then loads as the plug-in
    // does, with the skin's model suspended.
    std::string saved;
    std::future<void> host;
    bool doneMeanwhile = false;
    Core::CCallbackHelper teardown = editor.GetSkinWindow().GetLoadedEvents().Subscribe([&] {
        if (editor.GetSkinWindow().IsLoaded() || host.valid())
            return;
        host = std::async(std::launch::async, [&] {
            saved = ToXml(editor);
            editor.SuspendSkinModel();
            FromXml(loaded, editor);
            editor.ResumeSkinModel();
        });
        doneMeanwhile = host.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    });
    editor.CloseWindow();
    teardown.Disconnect();
    ASSERT_TRUE(host.valid()) << "the skin was torn down";
    host.get();
    EXPECT_TRUE(doneMeanwhile);
    EXPECT_TRUE(Holds(saved, R"(name="a3" value="5")")) << "the value last set";

    ASSERT_TRUE(Open());
    EXPECT_EQ(Param("a3").GetValue(), 2) << "the state loaded meanwhile";
}

TEST_F(SkinStateAcrossThreadsTest, ASaveDoesNotWaitForTheGUIThreadWhileItAsksTheUser)
{
    WriteData("Skins/broken.xml", "<SKIN><MODEL><PARAM_LINK from='nothing' to='nowhere'/></MODEL></SKIN>");
    CAudioPluginSkinGUI& editor = GetEditor();

    // The preset's skin fails as the window opens, or as a state that names it is applied, and the user is told so
    // while the host saves elsewhere.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"opening",
         [&] {
             ASSERT_TRUE(FromXml(OwnSkin("Skins/broken.xml"), editor));
             ASSERT_TRUE(Open());
         }},
        {"a loaded state",
         [&] {
             FromXml(OwnSkin("Skins/broken.xml"), editor);
             PumpMessages();
         }},
    };
    for (const auto& [name, showBrokenSkin] : cases)
    {
        SCOPED_TRACE(name);
        FromXml("<R version='1' useDefault='1'/>", editor);
        PumpMessages();

        std::future<std::string> save;
        bool savedWhileAsked = false;
        const auto isBox = [](HWND window) { return ReadClassName(window) == "#32770"; };
        const CModalAnswer user(isBox, [&](HWND box) {
            if (!save.valid())
            {
                save = std::async(std::launch::async, [&editor] { return ToXml(editor); });
                savedWhileAsked = save.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
            }
            PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
        });
        showBrokenSkin();
        ASSERT_TRUE(save.valid());
        EXPECT_TRUE(savedWhileAsked);
        EXPECT_THAT(save.get(), StartsWith(R"(<R version="1" useDefault="0" skinFile="Skins\broken.xml")"));
    }
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
