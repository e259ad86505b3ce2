#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/StoredStates.h"

#include <gmock/gmock.h>

#include <thread>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::HasSubstr;
using testing::Not;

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

} // namespace
} // namespace Nuvrel::Audio::Plugin
