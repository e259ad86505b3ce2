#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DefaultSettings.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/EventCounter.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;

/// The timers whose messages reach a window, or any window within it, while the thread pumps for a while.
std::set<std::pair<HWND, UINT_PTR>> SeeTimers(HWND window, std::chrono::milliseconds duration)
{
    static HWND watched;
    static std::set<std::pair<HWND, UINT_PTR>> seen;
    watched = window;
    seen.clear();
    const auto hook = [](int code, WPARAM removal, LPARAM message) -> LRESULT {
        const MSG& sent = *reinterpret_cast<const MSG*>(message);
        if (code == HC_ACTION && removal == PM_REMOVE && sent.message == WM_TIMER &&
            (sent.hwnd == watched || IsChild(watched, sent.hwnd)))
            seen.insert({sent.hwnd, sent.wParam});
        return CallNextHookEx(nullptr, code, removal, message);
    };
    const HHOOK installed = SetWindowsHookExA(WH_GETMESSAGE, hook, nullptr, GetCurrentThreadId());
    const auto until = std::chrono::steady_clock::now() + duration;
    (void)PumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    UnhookWindowsHookEx(installed);
    return seen;
}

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

    EXPECT_EQ(&GetModelObject<DataModel::Objects::IConstAction>(GetSkinModel(), "Undo"), GetEditor().GetUndoAction());
}

TEST_F(SkinObjectsTest, WithoutAControllerThereAreNeitherSetupsNorPresetObjects)
{
    WriteSkin("Skins/default.xml", Using("OpenMenu;Show_dsp.input1_ControlSetup;current_preset.name;"
                                         "current_preset.modified"));
    const CGUIConnections withoutMIDI(PluginObjects{.defaultSettings = &GetDefaults()});
    GetEditor().Connect(&withoutMIDI);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());

    EXPECT_TRUE(Has("OpenMenu"));
    for (const char* absent : {"Show_dsp.input1_ControlSetup", "current_preset.name", "current_preset.modified"})
        EXPECT_FALSE(Has(absent)) << absent;
    GetEditor().CloseWindow();
    GetEditor().Connect(&GetInstance().GetBag());
}

TEST_F(SkinObjectsTest, TheSkinWindowWakesForAllItsTimersAtOnce)
{
    // An output shown by the skin is read on the model's timer, as is the last MIDI message for learning.
    WriteSkin("Skins/default.xml", Using("dsp.output0;Show_dsp.input2_ControlSetup"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());
    EXPECT_EQ(SeeTimers(GetEditor().GetSkinWindow().GetHandle(), std::chrono::milliseconds(400)).size(), 1u);
}

TEST_F(SkinObjectsTest, TheEditorsWindowsWakeOnceAPeriod)
{
    // The preset's name is refreshed on a timer too, as is the host's page, which asks the editor for its timer.
    WriteSkin("Skins/default.xml", Using("dsp.output0;current_preset.name"));
    EXPECT_EQ(GetEditor().GetWindowTimers(), nullptr) << "a page keeps a timer of its own while there is no window";
    ASSERT_TRUE(Open());
    ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());
    ASSERT_NE(GetEditor().GetWindowTimers(), nullptr);
    int pageTicks = 0;
    const System::CScopedTimer page(*GetEditor().GetWindowTimers(), 50, [&] { ++pageTicks; });

    const auto seen = SeeTimers(static_cast<HWND>(GetEditor().GetWindowHandle()), std::chrono::milliseconds(400));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_GE(pageTicks, 2);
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
    ASSERT_TRUE(presets.SavePresetFile(sandbox.environment.root.GetPath("Mine.preset")));
    EXPECT_TRUE(PumpUntil([this] { return Text("title") == "Mine"; })) << Text("title");
    EXPECT_STREQ(GetEditor().GetPresetName(), "Mine");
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
    number.SetValue(global == 74 ? 75 : 74);
    EXPECT_FALSE(usesDefaults.GetValue()) << "the user's change is the preset's own";

    // As "ResetPresetMIDISettings" does it: the change reaches the skin at its next tick.
    GetDefaults().GetInputCCSettings(bag.GetMIDIController()->GetInputSettings());
    usesDefaults.SetValue(true);
    // Long enough for several ticks of the skin's proxies.
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    ASSERT_TRUE(PumpUntil([&] { return std::chrono::steady_clock::now() > later; }));
    ASSERT_EQ(number.GetValue(), global);
    EXPECT_TRUE(usesDefaults.GetValue());
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
