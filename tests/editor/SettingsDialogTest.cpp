/*
 * Tests the tabbed settings dialog and the window for one parameter's controller setting as native
 * windows over a host window. The fixtures own the settings, the skin path and the last controller
 * message, and the dialogs work on these objects, so a test acts on a control and reads the
 * object, or changes the object and reads the control. The tabbed dialog is created before it is
 * run modally, and closing it destroys its window, so a further run needs a new creation.
 */
#include "datamodel/capture/CaptureText.h"
#include "editor/SettingsFixture.h"
#include "editor/settings/GUIControlSetupDialog.h"
#include "editor/settings/PluginSettingsDialog.h"
#include "foundation/serialization/MemDataObject.h"
#include "foundation/values/Value.h"
#include "gui/handles/NativeHandles.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/graphics/PictureFiles.h"
#include "support/gui/Keyboard.h"
#include "support/gui/MessagePump.h"
#include "support/gui/ModalAnswer.h"
#include "support/gui/TestWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;

// Shared edges count as inside. Both rectangles must use the same coordinates, as a client
// rectangle and the bounds from ReadControls do.
bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// The settings dialog of a preset whose plug-in has output parameters only, over a host window.
class PluginSettingsDialogTest : public testing::Test
{
protected:
    void Create()
    {
        dialog.SetVisible(false);
        ASSERT_TRUE(dialog.CreateInWidget(host.GetWidget()));
        // Has to match the title that Run looks for.
        dialog.SetTitle("Settings");
        dialog.SetVisible(true);
        PumpMessages();
    }

    HWND GetTabs() const { return FindChild(dialog.GetHandle(), "SysTabControl32"); }

    /// Runs the dialog, which the answer closes.
    bool Run(std::function<void(HWND)> answer)
    {
        // Must exist before ShowModal, which returns only once the dialog is closed.
        const CModalAnswer user("Settings", std::move(answer));
        return dialog.ShowModal();
    }

    CSettingsObjects objects;
    // Stays empty, so that the input side has nothing to show and gets no tab.
    CSettingsObjects::CSettings noSettings;
    DataModel::CCaptureText skinFile{"C:\\skins\\a.xml"};
    Core::TValue<bool> useGlobalSkin{false};
    CSettingsDialogInputs inputs = [this] {
        CSettingsDialogInputs preset{objects.lastMessage, skinFile,          objects.paramList,
                                     noSettings,          objects.paramList, objects.settings};
        preset.useGlobalSkin = &useGlobalSkin;
        return preset;
    }();
    const CTestWindow host{{900, 700}};
    // Declared last, so that it is destroyed before the host and the objects that it works on.
    CPluginSettingsDialog dialog{inputs};
};

TEST_F(PluginSettingsDialogTest, ShowsATabForEachSideWithSettingsAndRemembersTheChosenOne)
{
    Create();
    EXPECT_EQ(ReadTabTitles(GetTabs()), (std::vector<std::string>{"General", "Control Output"}));

    Serialization::CMemDataObject state;
    state.WriteInt("tab", 1);
    EXPECT_FALSE(dialog.DeSerialize(state)) << "A state needs its version";
    EXPECT_EQ(TabCtrl_GetCurSel(GetTabs()), 0);

    state.WriteInt("v", 0);
    EXPECT_TRUE(dialog.DeSerialize(state));
    EXPECT_EQ(TabCtrl_GetCurSel(GetTabs()), 1);
    PumpMessages();
    // FindChild does not ask for visibility, so this shows that the page exists by now, not that
    // it can be seen.
    EXPECT_NE(FindChild(dialog.GetHandle(), "Button", "Learn"), nullptr) << "The page was built when first shown";

    // The chosen tab has to be saved even without a window, so the window is destroyed first.
    dialog.Destroy();
    Serialization::CMemDataObject saved;
    ASSERT_TRUE(dialog.Serialize(saved));
    int tab = -1;
    int version = -1;
    EXPECT_TRUE(saved.ReadInt("tab", tab) && saved.ReadInt("v", version));
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(version, 0);
}

TEST_F(PluginSettingsDialogTest, OnlyOkAcceptsAndNoWayOfClosingUndoesTheEdits)
{
    const auto click = [](const char* button) {
        return [button](HWND window) { PostMessageA(FindChild(window, "Button", button), BM_CLICK, 0, 0); };
    };
    const std::pair<const char*, std::function<void(HWND)>> closings[]{
        {"Ok", click("Ok")},
        {"Cancel", click("Cancel")},
        {"Escape", [](HWND window) { PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"close box", [](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }}};

    for (const auto& [name, closing] : closings)
    {
        Create();
        const bool accepted = Run([&](HWND window) {
            // The edit is the user's, made while the dialog runs.
            const auto controls = ReadControls(window);
            EXPECT_TRUE(controls.front().IsCheckBox());
            // Sent, so that the edit is complete before the closing message, which is posted, gets
            // its turn.
            SendMessageA(controls.front().handle, BM_CLICK, 0, 0);
            closing(window);
        });
        EXPECT_EQ(accepted, std::string(name) == "Ok") << name;
        EXPECT_FALSE(dialog.IsCreated()) << name;
        EXPECT_TRUE(IsWindowEnabled(host.GetHandle())) << name;
        // The check box writes to the value at once, so it is true even after Cancel.
        EXPECT_TRUE(useGlobalSkin.GetValue()) << name;
        // Each round's click toggles the value. Without this reset, the second round would turn
        // true back to false and fail the check above.
        useGlobalSkin.SetValue(false);
    }
}

TEST_F(PluginSettingsDialogTest, EveryPageFitsInsideTheDialog)
{
    // Unlike in the fixture's inputs, both sides have settings here, which gives three tabs.
    const CSettingsDialogInputs both{objects.lastMessage, skinFile,          objects.paramList,
                                     objects.settings,    objects.paramList, objects.settings};
    CPluginSettingsDialog full(both);
    full.SetVisible(false);
    ASSERT_TRUE(full.CreateInWidget(host.GetWidget()));
    full.SetTitle("Settings");
    full.SetVisible(true);

    RECT client{};
    GetClientRect(full.GetHandle(), &client);
    const HWND tabs = FindChild(full.GetHandle(), "SysTabControl32");
    ASSERT_EQ(ReadTabTitles(tabs).size(), 3u);
    for (int tab = 0; tab < 3; ++tab)
    {
        // Restoring a state switches the tab without keys or focus.
        full.DeSerialize([&] {
            Serialization::CMemDataObject state;
            state.WriteInt("v", 0);
            state.WriteInt("tab", tab);
            return state;
        }());
        const auto controls = ReadControls(full.GetHandle());
        // Ok and Cancel are on view with each tab, so a third control has to come from the page
        // itself.
        ASSERT_GE(controls.size(), 3u) << tab;
        for (const CSeenControl& control : controls)
        {
            EXPECT_TRUE(Contains(client, control.bounds)) << tab << " " << control.text;
        }
        const CPicture picture = CaptureWindow(full.GetHandle());
        KeepPicture(picture, "settings-tab" + std::to_string(tab) + ".png");
    }

    const HWND ok = FindChild(full.GetHandle(), "Button", "Ok");
    const HWND cancel = FindChild(full.GetHandle(), "Button", "Cancel");
    RECT tabArea{};
    RECT okArea{};
    RECT cancelArea{};
    // Screen coordinates for all three, so they can be compared with each other but not with the
    // bounds above.
    GetWindowRect(tabs, &tabArea);
    GetWindowRect(ok, &okArea);
    GetWindowRect(cancel, &cancelArea);
    EXPECT_EQ(tabArea.right - tabArea.left, 700);
    EXPECT_EQ(tabArea.bottom - tabArea.top, 540);
    EXPECT_GE(okArea.top, tabArea.bottom);
    EXPECT_LE(okArea.right, cancelArea.left);
    // With the tabs ending at x = 705, Cancel must end at 695 or further right.
    EXPECT_GE(cancelArea.right, tabArea.right - 10) << "The buttons stand at the right";
}

/// The window of one parameter's controller setting.
class ControlSetupDialogTest : public testing::Test
{
protected:
    std::vector<CSeenControl> Open(bool isOutput, int param = 0)
    {
        // Replaces the dialog of an earlier call, whose control handles are then dead. The setting
        // itself is kept.
        dialog.emplace(setting, objects.lastMessage, objects.params[param].GetInfo(), capture, isOutput);
        dialog->SetVisible(false);
        EXPECT_TRUE(dialog->CreateInWidget(host.GetWidget()));
        dialog->SetVisible(true);
        return ReadControls(dialog->GetHandle());
    }

    CSettingsObjects objects;
    CMIDICCSetting setting;
    Core::CCapture capture;
    const CTestWindow host;
    std::optional<CGUIControlSetupDialog> dialog;
};

TEST_F(ControlSetupDialogTest, NamesTheParameterAndOffersAutomationForAnOutputOnly)
{
    for (const bool isOutput : {false, true})
    {
        const auto controls = Open(isOutput, 1);
        EXPECT_STREQ(dialog->GetTitle(), "\"Delay\" - MIDI & Automation Setttings");
        // An output has the automation check box in front, which shifts what follows by one: Learn
        // is control 4 instead of 3.
        EXPECT_EQ(controls.size(), isOutput ? 6u : 5u);
        const auto items = ReadListItems(controls.back().handle);
        ASSERT_EQ(items.size(), 13u);
        EXPECT_EQ(items.front(), isOutput ? "Slow 5" : "Fast 5");
        EXPECT_TRUE(controls[isOutput ? 4 : 3].pushLike);

        RECT client{};
        GetClientRect(dialog->GetHandle(), &client);
        for (const CSeenControl& control : controls)
        {
            EXPECT_TRUE(Contains(client, control.bounds)) << control.text;
        }
        if (isOutput)
        {
            KeepPicture(CaptureWindow(dialog->GetHandle()), "control-setup.png");
        }
    }
}

TEST_F(ControlSetupDialogTest, EditsTheSettingAtOnceWithinOneGesture)
{
    const auto controls = Open(/*isOutput=*/true);
    CCaptureRecorder gestures;
    gestures.WatchCapture(capture);

    // For an output the controls 0 to 5 are automation, MIDI, channel, number, Learn and curve.
    ClickButton(controls[0].handle);
    EXPECT_TRUE(setting.IsAutomationEnabled());
    EXPECT_EQ(gestures.Take(), "begin end");

    ChooseListItem(controls[5].handle, 2);
    EXPECT_EQ(setting.GetCurve(), DataModel::Objects::EParamValueCurve::Log1);
    EXPECT_EQ(gestures.Take(), "begin end");

    EnterText(controls[2].handle, "12");
    EXPECT_EQ(setting.GetChannel(), 12);
}

TEST_F(ControlSetupDialogTest, LearnsUntilTheWindowIsClosedAndFollowsChangesFromAnyThread)
{
    auto controls = Open(/*isOutput=*/false);
    const HWND learn = controls[3].handle;
    ClickButton(learn);
    objects.lastMessage.Set(CMIDICCMessage(3, 74, 1), /*force=*/false);
    PumpMessages();
    EXPECT_EQ(setting.GetNumber(), 74);
    EXPECT_EQ(GUI::ReadWindowText(controls[2].handle), "74");

    // Closes the window without a second click on Learn. The next message, with number 11, must
    // then no longer replace the 74.
    PressKey(dialog->GetHandle(), VK_ESCAPE);
    ASSERT_FALSE(dialog->IsCreated());
    objects.lastMessage.Set(CMIDICCMessage(4, 11, 1), /*force=*/false);
    EXPECT_EQ(setting.GetNumber(), 74);

    ASSERT_TRUE(dialog->CreateInWidget(host.GetWidget()));
    dialog->SetVisible(true);
    // The old handles died with the first window, so the controls are read again.
    controls = ReadControls(dialog->GetHandle());
    EXPECT_FALSE(controls[3].checked);

    // The thread has ended before the wait starts, so the setting is already 99. Only the text in
    // the box has to catch up, which takes messages handled on this thread.
    std::thread([&] { setting.SetNumber(99); }).join();
    ASSERT_TRUE(PumpUntil([&] { return GUI::ReadWindowText(controls[2].handle) == "99"; }));
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
