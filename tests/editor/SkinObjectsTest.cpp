/*
 * Opens the plugin's editor on small skins and checks which objects the skin's model gets and how
 * their values follow the plugin. Each test writes its skin before it opens the editor, then looks
 * the objects up by id. The modified flag is checked at once, while a preset's name and a reset
 * controller setting arrive by timer ticks, so those tests pump messages first.
 */
#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DefaultSettings.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/EventCounter.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;

/// Names that a skin uses through its model only, so that the test needs no widget.
std::string Using(const std::string& ids, const std::string& more = "")
{
    return "<MODEL><EXPOSED_OBJECTS object_ids='" + ids + "'/>" + more + "</MODEL>";
}

class SkinObjectsTest : public CEditorFixture
{
protected:
    double Value(const char* id)
    {
        return GetModelObject<AppEngine::IConstCaptureParam>(GetSkinModel(), id).GetValue();
    }
    std::string Text(const char* id)
    {
        return GetModelObject<AppEngine::IConstCaptureString>(GetSkinModel(), id).GetValue();
    }
};

// Inputs count from 0, so input2 is the probe's last one and input3 is refused although the skin
// asks for it. The opposite case is input0, which the plugin could serve but the skin does not
// name.
TEST_F(SkinObjectsTest, OffersOnlyTheActionsAndSetupsThatTheSkinUsesAndThePluginCanServe)
{
    // The probe has the inputs "Bypass", "Gain" and "Mode", and one output.
    WriteSkin("Skins/default.xml", Using("OpenMenu;Undo;Redo;NextPreset;ResetPresetMIDISettings;Show_dsp.input2_"
                                         "ControlSetup;Show_dsp.input3_ControlSetup;Show_dsp.output0_ControlSetup"));
    ASSERT_TRUE(Open());

    for (const char* offered : {"OpenMenu", "Undo", "Redo", "NextPreset", "ResetPresetMIDISettings",
                                "Show_dsp.input2_ControlSetup", "Show_dsp.output0_ControlSetup"})
        EXPECT_TRUE(Has(offered)) << offered;
    for (const char* absent : {"DisplayAbout", "OpenPresetsMenu", "Show_dsp.input3_ControlSetup",
                               "Show_dsp.input0_ControlSetup", "current_preset.name"})
        EXPECT_FALSE(Has(absent)) << absent;

    // The addresses are compared: the skin gets the editor's own action, not a copy whose state
    // could drift from it.
    EXPECT_EQ(&GetModelObject<DataModel::Objects::IConstAction>(GetSkinModel(), "Undo"), GetEditor().GetUndoAction());
}

TEST_F(SkinObjectsTest, WithoutAControllerThereAreNeitherSetupsNorPresetObjects)
{
    WriteSkin("Skins/default.xml", Using("OpenMenu;Show_dsp.input1_ControlSetup;current_preset.name;"
                                         "current_preset.modified"));
    // This bag names nothing but the default settings, so there is no MIDI controller and no
    // presets manager to build the objects on.
    const CGUIConnections withoutMIDI(PluginObjects{.defaultSettings = &GetDefaults()});
    GetEditor().Connect(&withoutMIDI);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());

    EXPECT_TRUE(Has("OpenMenu"));
    for (const char* absent : {"Show_dsp.input1_ControlSetup", "current_preset.name", "current_preset.modified"})
        EXPECT_FALSE(Has(absent)) << absent;
    // The bag is a local of this test, while the editor belongs to the fixture. Closing the window
    // and connecting the instance's own bag keeps the editor from being left with a pointer to a
    // destroyed object.
    GetEditor().CloseWindow();
    GetEditor().Connect(&GetInstance().GetBag());
}

TEST_F(SkinObjectsTest, ThePresetsNameAndModifiedFlagFollowTheEditor)
{
    WriteSkin("Skins/default.xml", Using("", "<PARAM id='lamp' type='boolean'/><STRING id='title'/>"
                                             "<PARAM_LINK from='current_preset.modified' to='lamp'/>"
                                             "<STRING_LINK from='current_preset.name' to='title'/>"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());

    const auto& modified = GetModelObject<AppEngine::IConstCaptureParam>(GetSkinModel(), "current_preset.modified");
    EXPECT_EQ(modified.GetInfo().GetMax(), 1) << "a light bound to it can come on";
    EXPECT_EQ(Value("lamp"), 0);
    GetEditor().SetModified(true);
    EXPECT_EQ(Value("current_preset.modified"), 1);
    EXPECT_EQ(Value("lamp"), 1);

    IPresetsManager& presets = *GetInstance().GetBag().GetPresetsManager();
    // Saving a preset makes its name the current one, without the file's extension. Unlike the
    // flag above, the name arrives later, hence the pumping.
    ASSERT_TRUE(presets.SavePresetFile(sandbox.environment.root.GetPath("Mine.preset")));
    EXPECT_TRUE(PumpUntil([this] { return Text("title") == "Mine"; })) << Text("title");
    EXPECT_STREQ(GetEditor().GetPresetName(), "Mine");
}

TEST_F(SkinObjectsTest, APresetChangedOnAnotherThreadReachesTheSkinAtTheRefreshersNextTick)
{
    WriteSkin("Skins/default.xml",
              Using("", "<STRING id='title'/><STRING_LINK from='current_preset.name' to='title'/>"));
    IPresetsManager& presets = *GetInstance().GetBag().GetPresetsManager();
    // The second round starts with "Second" as the last name saved, so waiting for "First" again
    // needs a real change.
    for (const bool reopened : {false, true})
    {
        // The window that the refresher ticks on is made anew each time the editor opens.
        GetEditor().CloseWindow();
        ASSERT_TRUE(Open());
        ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());
        // The second change comes just after a tick, so it waits for a whole period.
        for (const char* name : {"First", "Second"})
        {
            SCOPED_TRACE(std::string(name) + (reopened ? " after reopening" : ""));
            const Core::CFilePath file = sandbox.environment.root.GetPath(std::string(name) + ".preset");
            // launch::async forces another thread; the default policy could defer the call and run
            // it on this one, inside get(). Waiting for the result starts the clock below after
            // the change is complete.
            ASSERT_TRUE(std::async(std::launch::async, [&] { return presets.SavePresetFile(file); }).get());
            const auto changed = std::chrono::steady_clock::now();
            ASSERT_TRUE(PumpUntil([&] { return Text("title") == name; })) << Text("title");
            // The refresher ticks every 50 ms; the rest is room for a busy machine.
            EXPECT_LT(std::chrono::steady_clock::now() - changed, std::chrono::milliseconds(150));
        }
    }
}

TEST_F(SkinObjectsTest, AControllerSettingBecomesThePresetsOwnOnlyWhileItDiffersFromTheGlobalOne)
{
    WriteSkin("Skins/default.xml", Using("midi.input1.cc"));
    ASSERT_TRUE(Open());
    const IPluginGUIConnections& bag = GetInstance().GetBag();
    Core::TIValue<bool>& usesDefaults = *bag.GetMIDIInputDefault();
    ASSERT_TRUE(usesDefaults.GetValue());

    auto& number = GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "midi.input1.cc");
    const double global = number.GetValue();
    // Picks a number that surely differs: 74, or 75 where the global one is 74 already.
    number.SetValue(global == 74 ? 75 : 74);
    EXPECT_FALSE(usesDefaults.GetValue()) << "the user's change is the preset's own";

    // As "ResetPresetMIDISettings" does it: the change reaches the skin at its next tick.
    GetDefaults().GetInputCCSettings(bag.GetMIDIController()->GetInputSettings());
    // The settings are copied first and the flag is raised second. The skin's proxies then notice
    // a changed number, and must not take it for an edit by the user, which would lower the flag
    // again.
    usesDefaults.SetValue(true);
    // Long enough for several ticks of the skin's proxies.
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    ASSERT_TRUE(PumpUntil([&] { return std::chrono::steady_clock::now() > later; }));
    // The number's return shows that the tick did arrive; without it, a flag that is still raised
    // would prove nothing.
    ASSERT_EQ(number.GetValue(), global);
    EXPECT_TRUE(usesDefaults.GetValue());
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
