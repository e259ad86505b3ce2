/*
 * Checks how font attributes alter a font description, and how a skin loads, shares and releases
 * its fonts and cursors. The first tests apply attributes to a description directly, without a
 * skin. The others write files into the fixture's folder, load a skin that names them, and then
 * look at the messages, the known font families or the cursor of the skin's widget. The two kinds
 * of resource fail differently: a font that cannot be loaded fails the whole skin, while a cursor
 * gives a warning and falls back to the arrow.
 */
#include "gui/handles/HandleProperties.h"
#include "gui/native/WidgetBase.h"
#include "gui/resources/OpenHandCursor.h"
#include "skinui/factory/FontAttributes.h"
#include "support/SkinEngine/Attributes.h"
#include "support/foundation/Links.h"
#include "support/graphics/RenamedFont.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Graphics::CFontDescription;
using Graphics::EFontQuality;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(FontAttributesTest, SizesAreAbsoluteRelativeOrIgnored)
{
    // Each case starts from height 10 and width 4. With font_size, "150%" scales both to 15 and 6,
    // while a plain or signed number sets the width to 0; a result below zero becomes 0, as 10 -
    // 20 does, and "+50%" adds 50 to give 60. With font_height, "+50%" adds half to give 15, "-13"
    // may go below zero to -3, and the width stays. A sum too large for an int stops at its
    // maximum, and a word such as "large" changes nothing.
    const struct
    {
        const char* name;
        const char* text;
        int height;
        int width;
    } cases[] = {
        {"font_size", "12", 12, 0},    {"font_size", "150%", 15, 6},
        {"font_size", "+2", 12, 0},    {"font_size", "-20", 0, 0},
        {"font_size", "+50%", 60, 0},  {"font_size", "large", 10, 4},
        {"font_height", "-13", -3, 4}, {"font_height", "+50%", 15, 4},
        {"font_height", "14", 14, 4},  {"font_width", "50%", 10, 2},
        {"font_width", "+1", 10, 5},   {"font_height", "+2147483647", std::numeric_limits<int>::max(), 4},
    };
    for (const auto& [name, text, height, width] : cases)
    {
        // A new description for each case, since relative sizes would otherwise build on the case
        // before.
        CFontDescription font;
        font.SetHeight(10);
        font.SetWidth(4);
        ApplyFontAttributes(font, MakeAttributes({{name, text}}));
        EXPECT_EQ(std::pair(font.GetHeight(), font.GetWidth()), std::pair(height, width)) << name << ' ' << text;
    }
}

TEST(FontAttributesTest, OnlyKnownWordsChangeAnything)
{
    CFontDescription font;
    ApplyFontAttributes(font, MakeAttributes({{"font_face", "Serif"},
                                              {"font_weight", "bold"},
                                              {"text_decoration", "underline"},
                                              {"font_style", "italic"},
                                              {"font_quality", "cleartype"},
                                              {"font_escapement", "22.5"}}));
    // Neither value is known: "semibold" is no accepted weight, and "Normal" differs from "normal"
    // in case. The font must therefore keep 700 and italic, and the attributes not named here keep
    // their values as well.
    ApplyFontAttributes(font, MakeAttributes({{"font_weight", "semibold"}, {"font_style", "Normal"}}));
    EXPECT_STREQ(font.GetFaceName(), "Serif");
    EXPECT_EQ(font.GetWeight(), 700);
    EXPECT_TRUE(font.IsUnderline() && font.IsItalic());
    EXPECT_EQ(font.GetQuality(), EFontQuality::ClearType);
    EXPECT_EQ(font.GetEscapement(), 22.5f);

    // Applied to the same font, to show that known words also take back what earlier ones set.
    ApplyFontAttributes(font, MakeAttributes({{"font_weight", "normal"},
                                              {"text_decoration", "none"},
                                              {"font_style", "normal"},
                                              {"font_quality", "no_anti_alias"}}));
    EXPECT_EQ(font.GetWeight(), 400);
    EXPECT_FALSE(font.IsUnderline() || font.IsItalic());
    EXPECT_EQ(font.GetQuality(), EFontQuality::NonAntiAliased);
}

TEST(FontAttributesTest, TooltipFontIsTheSystemsAndLeavesNoWindow)
{
    NONCLIENTMETRICSA metrics{};
    // Windows reads the size to tell which layout of the structure the caller uses, and the call
    // fails without it.
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    // Created before the count, so that it is in both counts, and so that there is an active
    // window which making the font could disturb.
    const CTestWindow host;
    const int windows = CountThreadWindows();

    const auto font = MakeDefaultTooltipFont();

    EXPECT_STREQ(font->GetFaceName(), metrics.lfStatusFont.lfFaceName);
    EXPECT_EQ(font->GetHeight(), metrics.lfStatusFont.lfHeight);
    EXPECT_EQ(CountThreadWindows(), windows);
    // A helper window that was shown and destroyed would leave the count unchanged, but could have
    // moved the activation.
    EXPECT_EQ(GetActiveWindow(), host.GetHandle());
}

using FontsAndCursorsTest = CSkinFixture;

TEST_F(FontsAndCursorsTest, LoadedFontStaysUntilTheLastSkinThatUsesItIsUnloaded)
{
    const CRenamedFont font;
    folder.Write("fonts/skin.ttf", font.file);
    // The same file is loaded twice by one skin, so the single Unload at the end has two loads to
    // release.
    ASSERT_TRUE(Load("<LOAD_FONT file='fonts/skin.ttf'/><LOAD_FONT file='fonts/skin.ttf'/>"));
    EXPECT_TRUE(HasFontFamily(font.family.c_str()));

    CGUISkinWindow other;
    // A second window loads the same skin file, and its Destroy must release only its own loads:
    // the family stays known for the first skin.
    ASSERT_TRUE(other.Load(&host.GetWidget(), folder.GetPath("skin.xml").GetCString(), true));
    other.Destroy();
    EXPECT_TRUE(HasFontFamily(font.family.c_str()));

    Unload();
    EXPECT_FALSE(HasFontFamily(font.family.c_str()));
}

TEST_F(FontsAndCursorsTest, FontThatCannotBeLoadedFailsTheSkin)
{
    // The first element has no file and the second names one that does not exist. Both are
    // reported, so parsing goes on after the first error, and the fatal message comes once, at the
    // end.
    EXPECT_FALSE(Load("<LOAD_FONT/><LOAD_FONT file='none.ttf'/>"));
    EXPECT_THAT(GetErrors(), ElementsAre(R"(Cannot load font. "file" attribute missing.)",
                                         std::string("Could not load font ") + folder.GetPath("none.ttf").GetCString(),
                                         "Fatal error: skin parsing failed"));
}

TEST_F(FontsAndCursorsTest, CursorIsOneOfTheSystemsOrAFileOrElseTheDefault)
{
    // The skin is empty, so the cursor is set by the root's attribute and read from the first
    // child of the skin window.
    const auto loadCursor = [this](const std::string& name) {
        EXPECT_TRUE(Load("", "width='20' height='20' cursor='" + name + "'"));
        return GUI::GetWidgetObjectOfHandle(GetWindow(window.GetHandle(), GW_CHILD))->GetCursor()->GetHandle();
    };
    // For a system cursor LoadCursor returns the same shared handle at each call, which lets the
    // test compare handles instead of pictures.
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    folder.Write("grab.cur", GUI::MakeOpenHandCursorFile());

    EXPECT_EQ(loadCursor("system::hand"), LoadCursor(nullptr, IDC_HAND));
    EXPECT_EQ(loadCursor("system::size_h"), LoadCursor(nullptr, IDC_SIZEWE));
    // Text before "system::" does not matter; the name after it decides.
    EXPECT_EQ(loadCursor("skins/system::Ibeam"), LoadCursor(nullptr, IDC_IBEAM));
    // The handle of a cursor from a file cannot be known beforehand, so the test only asks that it
    // is not the default.
    EXPECT_NE(loadCursor("grab.cur"), arrow);
    EXPECT_EQ(loadCursor(""), arrow);
    EXPECT_THAT(GetWarnings(), IsEmpty());

    // Names of system cursors are case-sensitive: "hand" is known and "Hand" is not. The warning
    // quotes only the part after "system::", but the whole name for a file.
    EXPECT_EQ(loadCursor("system::Hand"), arrow);
    EXPECT_THAT(GetWarnings(), ElementsAre("'Hand': unknown system cursor. Using default cursor instead."));
    EXPECT_EQ(loadCursor("none.cur"), arrow);
    EXPECT_THAT(GetWarnings(), ElementsAre("'none.cur': could not load cursor. Using default cursor instead."));
}

TEST_F(FontsAndCursorsTest, AFontOrCursorOutsideTheSkinsFolderOrADeviceIsMissing)
{
    const CRenamedFont font;
    folder.Write("skin.ttf", font.file);
    folder.Write("grab.cur", GUI::MakeOpenHandCursorFile());
    // Leaves the folder and comes straight back: in a folder named "abc" this gives
    // "../abc/skin.ttf", a file that exists and could be read. It is refused all the same, because
    // of the way the path is written.
    const std::string back = "../" + std::string(folder.GetPath().GetFileName().GetView()) + "/";

    // Windows takes NUL and COM1 for devices, COM1 even with an extension, so neither counts as a
    // file of the skin.
    for (const std::string& file : {back + "skin.ttf", std::string("NUL"), std::string("COM1.ttf")})
    {
        EXPECT_FALSE(Load("<LOAD_FONT file='" + file + "'/>")) << file;
        EXPECT_FALSE(HasFontFamily(font.family.c_str())) << file;
    }
    for (const std::string& file : {back + "grab.cur", std::string("NUL"), std::string("COM1.cur")})
    {
        EXPECT_TRUE(Load("", "width='20' height='20' cursor='" + file + "'"));
        EXPECT_THAT(GetWarnings(), ElementsAre("'" + file + "': could not load cursor. Using default cursor instead."));
    }
}

TEST_F(FontsAndCursorsTest, NoLinkTakesAFontOrCursorOutOfTheSkinsFolder)
{
    // The files outside are a real font and a real cursor, so a refusal can only come from where
    // the links lead.
    const CTempFolder outside;
    const CRenamedFont font;
    outside.Write("skin.ttf", font.file);
    outside.Write("grab.cur", GUI::MakeOpenHandCursorFile());
    const std::vector<std::string> fonts = MakeLinksOut(folder.GetPath(), outside.GetPath(), "skin.ttf");
    const std::vector<std::string> cursors = MakeLinksOut(folder.GetPath(), outside.GetPath(), "grab.cur");
    // Making links can depend on the rights of the user and on the file system, so the test is
    // skipped unless all the links it needs exist.
    if (fonts.size() < 4 || !MakeHardLink(folder.GetPath("hard.cur"), outside.GetPath("grab.cur")))
        GTEST_SKIP() << "Links cannot be made here";

    for (const std::string& file : fonts)
    {
        EXPECT_FALSE(Load("<LOAD_FONT file='" + file + "'/>")) << file;
        EXPECT_THAT(GetErrors(),
                    ElementsAre(testing::StartsWith("Could not load font "), "Fatal error: skin parsing failed"))
            << file;
    }
    for (const std::string& file : cursors)
    {
        EXPECT_TRUE(Load("", "width='20' height='20' cursor='" + file + "'"));
        EXPECT_THAT(GetWarnings(), ElementsAre("'" + file + "': could not load cursor. Using default cursor instead."));
    }
    // A hard link is accepted: it is a further name of the same file within the folder, with no
    // target path that could lead out.
    EXPECT_TRUE(Load("", "width='20' height='20' cursor='hard.cur'"));
    EXPECT_THAT(GetWarnings(), IsEmpty());
}

} // namespace
} // namespace Nuvrel::AppEngine
