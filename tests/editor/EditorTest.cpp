#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DefaultSettings.h"
#include "support/editor/EditorFixture.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/StoredStates.h"
#include "support/graphics/GdiObjectCounter.h"
#include "support/gui/DialogAnswers.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ARGB blue = 0x0000FF;
constexpr const char* chooseValidSkin = "Could not load skin. Please choose a valid skin file.";
constexpr const char* loadingGlobal = "Loading global skin.";
constexpr const char* globalFailed = "Could not load global skin. Loading factory default skin instead.";
constexpr const char* factoryFailed = "Could not load factory default skin. Please reinstall the software.";
constexpr const char* brokenSkin = "<SKIN><MODEL><PARAM_LINK from='nothing' to='nowhere'/></MODEL></SKIN>";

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
    EXPECT_EQ(picture.FindColor(blue), Core::C2DRectangle(10, 20, 120, 80));

    ASSERT_TRUE(Open());
    EXPECT_EQ(editor.GetWindowHandle(), page) << "moved, not built again";
    EXPECT_EQ(passes.TakeCount(), 0);

    editor.CloseWindow();
    EXPECT_EQ(editor.GetWindowHandle(), nullptr);
    ASSERT_TRUE(Open());
    EXPECT_EQ(passes.TakeCount(), 2);
    EXPECT_FALSE(editor.OpenWindow(nullptr));
}

TEST_F(EditorTest, OpeningAndClosingLeavesNoWindowOrGdiObjectBehind)
{
    WriteSkin("Skins/default.xml", "<ROW><CELL width='30' height='20'/><CELL width='30' height='20'/></ROW>");
    ASSERT_TRUE(Open());
    GetEditor().CloseWindow();
    PumpMessages();
    const int windows = CountThreadWindows();
    const CGdiObjectCounter gdiObjects;

    for (int cycle = 0; cycle < 20; ++cycle)
    {
        ASSERT_TRUE(Open());
        GetEditor().SetVisible(true);
        PumpMessages();
        GetEditor().CloseWindow();
    }
    PumpMessages();
    EXPECT_EQ(CountThreadWindows(), windows);
    EXPECT_LE(gdiObjects.GetCount(), 0);
}

// What is wrong, and what the user does about it: the boxes in their order, and the skin that is shown at the end.
struct FallbackCase
{
    const char* name;
    const char* ownSkin;       // In the preset's state; null for the global skin.
    const char* globalContent; // Null: the global skin is the factory's.
    const char* factoryContent;
    std::vector<std::string> boxes;
    const char* shown; // The file in the data folder; null for none.
    bool useDefault;
};

constexpr const char* goodSkin = "<SKIN width='50' height='40'/>";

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
    GetDefaults().SetSkinFile(global);
    if (test.ownSkin)
        FromXml(std::string("<R version='1' useDefault='0' skinFile='") + test.ownSkin + "'/>", GetEditor());

    const CFileDialogAnswer cancel;
    const CMessageBoxAnswer boxes;
    ASSERT_TRUE(Open()) << "an editor without a skin is open all the same";
    EXPECT_EQ(Texts(boxes), test.boxes);
    EXPECT_EQ(GetEditor().GetSkinWindow().IsLoaded(), test.shown != nullptr);
    EXPECT_EQ(GetEditor().UsesGlobalSkin(), test.useDefault);
    if (test.shown)
    {
        Core::CFilePath shown = GetDataFolder() / test.shown;
        shown.Normalize();
        EXPECT_EQ(GetEditor().GetSkinFile(), shown);
        GetDefaults().Load();
        EXPECT_EQ(GetDefaults().GetSkinFile(), GetEditor().GetSkinFile()) << "the preferences name the skin shown";
    }
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
