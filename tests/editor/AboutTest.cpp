/*
 * Opens the editor on small skins written into the test's data folder, asks it for its about box,
 * and compares the caption, icon and text that CMessageBoxAnswer recorded. What the message says
 * comes from the connected product information and from the attributes of the editor's skin, so
 * the tests vary one or the other. Tests that connect other objects connect the instance's own
 * again before they end. A skin at About/about.xml is shown in place of the message, unless it
 * fails to load.
 */
#include "dsp/descriptors/FilterProductInfo.h"
#include "dsp/descriptors/Maker.h"
#include "plugin/settings/DataPath.h"
#include "support/editor/EditorFixture.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/ModalAnswer.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;

class AboutTest : public CEditorFixture
{
protected:
    void OpenSkin(const std::string& attributes)
    {
        WriteSkin("Skins/default.xml", "", "width='120' height='80' " + attributes);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());
    }

    std::string EngineVersion() { return GetEditor().GetSkinWindow().GetEngineVersion(); }
};

TEST_F(AboutTest, MessageNamesTheProductTheMakerAndWhatTheSkinSaysOfItself)
{
    const std::pair<std::string, std::string> cases[]{
        {"name='Night' comment='Dark'", "\nSkin: Night\nSkin comment: Dark"},
        {"author='Ann'", "\nSkin design: Ann"},
        {"", ""}};
    for (const auto& [attributes, skinLines] : cases)
    {
        OpenSkin(attributes);
        const CMessageBoxAnswer boxes;
        GetEditor().BuildAboutText();
        ASSERT_EQ(boxes.GetSeen().size(), 1u) << attributes;
        const CSeenMessageBox& box = boxes.GetSeen()[0];
        EXPECT_EQ(box.caption, "About Probe");
        EXPECT_EQ(box.icon, LoadIcon(nullptr, IDI_INFORMATION));
        // With no skin attributes skinLines is empty, which leaves one blank line between the
        // maker and the engine version.
        EXPECT_EQ(box.text, "Probe (v1.0)\nby Tolvane (tolvane.example)\n" + skinLines +
                                "\nSkinning engine version: " + EngineVersion() + "\n\nCopyright No rights");
        // An editor that is still open is not built again, so without closing, the next case would
        // meet this case's skin.
        GetEditor().CloseWindow();
    }
}

TEST_F(AboutTest, WithoutProductInformationTheMessageSpeaksOfThisPlugin)
{
    OpenSkin("");
    const CGUIConnections bare(PluginObjects{.defaultSettings = &GetDefaults()});
    GetEditor().Connect(&bare);
    ASSERT_TRUE(Open());
    const CMessageBoxAnswer boxes;
    GetEditor().BuildAboutText();
    ASSERT_EQ(boxes.GetSeen().size(), 1u);
    EXPECT_EQ(boxes.GetSeen()[0].caption, "About This Plug-in");
    EXPECT_EQ(boxes.GetSeen()[0].text,
              "This Plug-in\nby Tolvane (tolvane.example)\n\nSkinning engine version: " + EngineVersion());
    GetEditor().CloseWindow();
    // The editor was given the address of a local, so it gets the instance's own connections back
    // before that local goes.
    GetEditor().Connect(&GetInstance().GetBag());
}

TEST_F(AboutTest, TheMessageSaysTheMakersNoticeOnce)
{
    OpenSkin("");
    const DSP::CFilterProductInfo product(DSP::MakerName, "Probe", "1.0", DSP::MakerCopyright, "");
    const CGUIConnections withNotice(PluginObjects{.productInfo = &product, .defaultSettings = &GetDefaults()});
    GetEditor().Connect(&withNotice);
    ASSERT_TRUE(Open());
    const CMessageBoxAnswer boxes;
    GetEditor().BuildAboutText();
    ASSERT_EQ(boxes.GetSeen().size(), 1u);
    const std::string& text = boxes.GetSeen()[0].text;
    EXPECT_THAT(text, testing::EndsWith(std::string("\n\nCopyright ") + DSP::MakerCopyright));
    // The product carries the maker's own notice here. The first and the last find agree only if
    // the word occurs once.
    EXPECT_EQ(text.find("Copyright"), text.rfind("Copyright")) << text;
    GetEditor().CloseWindow();
    GetEditor().Connect(&GetInstance().GetBag());
}

TEST_F(AboutTest, AnInstalledAboutSkinTakesThePlaceOfTheMessageAndKnowsTheEditorsSkin)
{
    // The author's text serves as a colour: '#0000FF' reaches the about skin through
    // $SKIN_AUTHOR$, so 90 by 40 blue pixels, 3600 in all, prove the substitution.
    WriteSkin("About/about.xml", "", "width='90' height='40' background_color='$SKIN_AUTHOR$'");
    OpenSkin("author='#0000FF'");
    const CMessageBoxAnswer boxes;
    int blue = 0;
    const CModalAnswer reader("About Probe", [&blue](HWND box) {
        blue = CaptureWindow(box).CountColor(0x0000FF);
        PostMessageA(box, WM_CLOSE, 0, 0);
    });
    GetEditor().BuildAboutText();
    EXPECT_TRUE(boxes.GetSeen().empty());
    EXPECT_EQ(blue, 90 * 40);
    EXPECT_TRUE(IsWindowEnabled(host.GetHandle()));
}

TEST_F(AboutTest, AnAboutSkinThatFailsGivesTheMessage)
{
    WriteData("About/about.xml", "<SKIN><MODEL><PARAM_LINK from='nothing' to='nowhere'/></MODEL></SKIN>");
    OpenSkin("");
    const CMessageBoxAnswer boxes;
    GetEditor().BuildAboutText();
    ASSERT_FALSE(boxes.GetSeen().empty());
    EXPECT_EQ(boxes.GetSeen().back().caption, "About Probe");
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
