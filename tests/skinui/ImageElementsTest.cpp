/*
 * Checks the picture elements and buttons of the skin language by writing small image files into
 * the skin's folder, loading a skin that names them and counting colours in what was drawn. Many
 * skins are loaded on white, so that a pixel without a picture can be told from red, green and
 * blue. A picture that cannot be used leaves the load successful and is reported as a warning,
 * which several tests match in full. The button tests click in the window and read the bound
 * parameter back. Files have to be written, and custom actions registered, before the load that
 * names them.
 */
#include "foundation/system/FileLoad.h"
#include "support/SkinEngine/IncrementAction.h"
#include "support/foundation/Links.h"
#include "support/foundation/Spellings.h"
#include "support/graphics/PictureFiles.h"
#include "support/gui/PopupMenuAnswer.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <iostream>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::IsEmpty;

// These colours have no alpha byte and compare directly with captured pixels. Pictures written as
// PNG add 0xFF000000 to be opaque.
constexpr ARGB red = 0xFF0000;
constexpr ARGB green = 0x00FF00;
constexpr ARGB blue = 0x0000FF;
constexpr ARGB white = 0xFFFFFF;

/// Frames stacked from the top, each `side` pixels square, in the given colours.
CPicture Strip(int side, std::initializer_list<ARGB> colors)
{
    const std::vector<ARGB> frames(colors);
    // y / side is the index of the frame. Three colours with a side of 6 give a picture of 6 by
    // 18, with the second colour in rows 6 to 11.
    return CPicture({side, side * static_cast<int>(frames.size())},
                    [&](int, int y) { return 0xFF000000 | frames[static_cast<std::size_t>(y / side)]; });
}

class ImageElementsTest : public CSkinFixture
{
protected:
    testing::AssertionResult LoadOnWhite(const std::string& content)
    {
        return Load(content, "background_color='#FFFFFF'");
    }
};

TEST_F(ImageElementsTest, AnImageIsDrawnOnceTiledOrStretched)
{
    // Columns 0 and 1 are red, 2 and 3 blue, so the colour at a given column tells repeating from
    // scaling.
    WriteImage("halves.png", CPicture({4, 4}, [](int x, int) { return 0xFF000000 | (x < 2 ? red : blue); }));
    ASSERT_TRUE(LoadOnWhite("<IMAGE image='halves.png'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(4, 4));

    const struct
    {
        const char* attributes;
        C2DSize size;
        // Drawn once, the picture has blue at column 3 and ends before column 5. Tiled, column 5
        // is column 1 of the second copy, which is red. Stretched to 8, red covers columns 0 to 3
        // and blue 4 to 7. With both attributes set the result is that of stretching.
        ARGB atThree;
        ARGB atFive;
    } cases[] = {
        {"width='8'", {8, 4}, blue, white},
        {"repeat='true' width='8' height='4'", {8, 4}, blue, red},
        {"repeat='true' stretch='true' width='8' height='4'", {8, 4}, red, blue},
        {"stretch='true' width='8' height='2'", {8, 2}, red, blue},
    };
    for (const auto& [attributes, size, atThree, atFive] : cases)
    {
        ASSERT_TRUE(LoadOnWhite(std::string("<IMAGE image='halves.png' ") + attributes + "/>")) << attributes;
        EXPECT_EQ(window.GetSize(), size) << attributes;
        const CPicture picture = Capture();
        EXPECT_EQ(picture.ColorAt(3, 1), atThree) << attributes;
        EXPECT_EQ(picture.ColorAt(5, 1), atFive) << attributes;
    }

    ASSERT_TRUE(LoadOnWhite("<IMAGE image='halves.png' repeat='true'><CELL width='12' height='6'/></IMAGE>"));
    EXPECT_EQ(window.GetSize(), C2DSize(12, 6)) << "a tiled picture without a size follows what it holds";
    // Three copies across give 3 * 2 = 6 red columns. They run through all 6 rows, the second row
    // of copies being cut after 2 of its 4.
    EXPECT_EQ(Capture().CountColor(red), 6 * 6);

    ASSERT_TRUE(LoadOnWhite("<IMAGE image='missing.png' width='5' height='5'/>"));
    EXPECT_THAT(GetWarnings(),
                testing::ElementsAre("'missing.png': could not load picture. Nothing is drawn in its place."));
}

TEST_F(ImageElementsTest, ADamagedPictureIsLeftOutAndTheRestOfTheSkinStays)
{
    WriteImage("green.png", CPicture({4, 4}, 0xFF000000 | green));
    // The offset of the pixels points into the file's own header.
    std::string bmp = EncodeBMP(CPicture({4, 4}, red), 24);
    bmp[offsetof(BITMAPFILEHEADER, bfOffBits)] = 2;
    folder.Write("header.bmp", bmp);
    const std::string png = EncodePNG(CPicture({4, 4}, 0xFF000000 | red));
    // The half that is kept begins as a PNG does, so the damage shows only when the data ends
    // early.
    folder.Write("truncated.png", png.substr(0, png.size() / 2));
    // A few bytes that declare a picture of 30000 by 30000.
    folder.Write("enormous.bmp", EncodeEmptyRunLengthBMP({30'000, 30'000}, red));

    for (const char* damaged : {"header.bmp", "truncated.png", "enormous.bmp"})
    {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(LoadOnWhite(std::string("<ROW><IMAGE image='") + damaged + "'/><IMAGE image='green.png'/></ROW>"));
        // The damaged picture takes up no room: the row is just as large as the green picture
        // alone.
        EXPECT_EQ(window.GetSize(), C2DSize(4, 4));
        const CPicture picture = Capture();
        EXPECT_EQ(picture.CountColor(green), 16);
        // All three damaged files are made from red, so a single red pixel would mean that part of
        // one was drawn.
        EXPECT_EQ(picture.CountColor(red), 0);
        EXPECT_THAT(GetWarnings(), testing::ElementsAre(std::string("'") + damaged +
                                                        "': could not load picture. Nothing is drawn in its place."));
    }
}

TEST_F(ImageElementsTest, APictureOutsideTheSkinsFolderOrADeviceIsMissing)
{
    WriteImage("red.png", CPicture({4, 4}, 0xFF000000 | red));
    // Out of the folder and back into it: where such a path lands depends on the links on its way.
    const std::string outside = "../" + std::string(folder.GetPath().GetFileName().GetView()) + "/red.png";
    // COM1, NUL and CON are names that Windows reserves for devices, so opening one need not lead
    // to a file in the folder.
    for (const std::string& path : {outside, std::string("COM1"), std::string("sub/NUL.png"), std::string("CON")})
    {
        SCOPED_TRACE(path);
        ASSERT_TRUE(LoadOnWhite("<IMAGE image='" + path + "' width='4' height='4'/>"));
        // The first path ends at the red picture written above, so a loader that followed it would
        // show red here.
        EXPECT_EQ(Capture().CountColor(red), 0);
        // The background of the skin is another way for a path to come in, and has to refuse the
        // same ones.
        ASSERT_TRUE(Load("<CELL width='4' height='4'/>", "background_color='#FFFFFF' background_image='" + path + "'"));
        EXPECT_EQ(Capture().CountColor(red), 0);
    }

    // This test makes no folder named sub. The step back cancels it within the path, which then
    // names red.png in the skin's folder.
    ASSERT_TRUE(LoadOnWhite("<IMAGE image='sub/../red.png'/>"));
    EXPECT_EQ(Capture().CountColor(red), 16) << "steps back that stay inside the folder";
}

TEST_F(ImageElementsTest, NoLinkTakesAPictureOutOfTheSkinsFolderButAHardLinkIsAPictureOfIt)
{
    // Red marks what lies in this second folder and green what belongs to the skin's own, so the
    // colour drawn tells where a picture came from.
    const CTempFolder outside;
    WriteImage("own.png", CPicture({4, 4}, 0xFF000000 | green));
    const Core::CFilePath picture = outside.Write("red.png", EncodePNG(CPicture({4, 4}, 0xFF000000 | red)));
    const std::vector<std::string> links = MakeLinksOut(folder.GetPath(), outside.GetPath(), "red.png");
    // Making symbolic links can need a privilege that the test run does not have. The test goes on
    // only with at least four links out of the folder, the hard link and the inner link all in
    // place.
    if (links.size() < 4 || !MakeHardLink(folder.GetPath("hard.png"), picture) ||
        !MakeSymbolicLink(folder.GetPath("inner.png"), "own.png"))
        GTEST_SKIP() << "Links cannot be made here";

    for (const std::string& link : links)
    {
        SCOPED_TRACE(link);
        ASSERT_TRUE(LoadOnWhite("<IMAGE image='" + link + "' width='4' height='4'/>"));
        EXPECT_EQ(Capture().CountColor(red), 0);
        // The warning quotes the path in its normalized form, so the expected text goes through
        // the same step.
        Core::CFilePath shown(link.c_str());
        shown.Normalize();
        EXPECT_THAT(GetWarnings(), testing::ElementsAre("'" + std::string(shown) +
                                                        "': could not load picture, since its path leaves the skin's "
                                                        "folder. Nothing is drawn in its place."));
        ASSERT_TRUE(Load("<CELL width='4' height='4'/>", "background_color='#FFFFFF' background_image='" + link + "'"));
        EXPECT_EQ(Capture().CountColor(red), 0);
    }
    // A hard link is one more name of the file itself and has no target path that could lead
    // outside, so its red is accepted. inner.png is a symbolic link, but it ends at own.png in the
    // same folder.
    ASSERT_TRUE(LoadOnWhite("<ROW><IMAGE image='hard.png'/><IMAGE image='inner.png'/></ROW>"));
    EXPECT_EQ(Capture().CountColor(red), 16);
    EXPECT_EQ(Capture().CountColor(green), 16);
    EXPECT_THAT(GetWarnings(), IsEmpty());
}

TEST_F(ImageElementsTest, EverySpellingOfAPictureFileIsOnePictureReadOnce)
{
    // A picture file that declares more pixels than a picture may have, refused only once it has been read whole.
    std::string enormous = EncodeEmptyRunLengthBMP({30'000, 30'000}, red);
    // Padding the file to 32 MiB makes reading it the costly part, so repeated reads show up in
    // the timing.
    enormous.resize(std::size_t{32} << 20);
    folder.Write("enormous.bmp", enormous);
    std::string spellings;
    constexpr int count = 64;
    // Windows file names normally ignore case, so all these spellings lead to one file.
    for (const std::string& name : SpellInCases("enormous.bmp", count))
        spellings += "<IMAGE image='" + name + "' width='2' height='2'/>";
    const auto timeLoad = [this](const std::string& content) {
        // Cleared before the clock starts, so that neither load profits from what the one before
        // it left behind.
        GUI::CResourcesManager::Instance().Clear(true);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(LoadOnWhite("<ROW>" + content + "</ROW>"));
        return std::chrono::steady_clock::now() - start;
    };
    // The order matters: the spellings are loaded second because the capture below looks at their
    // skin.
    const auto once = timeLoad("<IMAGE image='enormous.bmp' width='2' height='2'/>");
    const auto all = timeLoad(spellings);
    std::cout << "One spelling " << std::chrono::duration<double>(once).count() << " s, " << count << " spellings "
              << std::chrono::duration<double>(all).count() << " s\n";
    // All 64 elements keep their 2 by 2 pixels and show the background, 256 white pixels in total.
    EXPECT_EQ(Capture().CountColor(white), count * 4);
    // Reading once per spelling would take about 64 times as long as one load. If one load takes
    // 0.1 s, the limit is 0.7 s against some 6.4 s, and the fixed half second absorbs noise in
    // short timings.
    EXPECT_LT(all, 2 * once + std::chrono::milliseconds(500));
}

TEST_F(ImageElementsTest, PicturesPastTheBudgetOfALoadAreLeftOutAndTheReportSaysSoOnce)
{
    WriteImage("green.png", CPicture({2, 2}, 0xFF000000 | green));
    // Each a few kilobytes of compressed zeros that decode to a black picture at the limit of one picture. Four of
    // them fill the budget of a load.
    const std::string black = EncodePNG(CRawPNG{{4096, 4096}, 1, 0, std::vector<std::uint8_t>(4096 / 8 * 4096)});
    std::string images = "<IMAGE image='green.png'/>";
    for (int i = 0; i < 8; ++i)
    {
        const std::string name = "black" + std::to_string(i) + ".png";
        // The content is the same but the names are not, so the budget is charged for eight
        // pictures. One has 4096 * 4096 = 16 777 216 pixels, and four make up the 67 108 864 that
        // the report names.
        folder.Write(name.c_str(), black);
        images += "<IMAGE image='" + name + "' width='2' height='2'/>";
    }
    // A refused file named again, in another spelling or the same, is the same file refused.
    images += "<IMAGE image='BLACK7.png' width='2' height='2'/><IMAGE image='black7.png' width='2' height='2'/>";
    // A missing picture fails as it would at any time, and is not one that the budget refused.
    images += "<IMAGE image='missing.png' width='2' height='2'/>";

    ASSERT_TRUE(LoadOnWhite("<ROW>" + images + "</ROW>"));
    // One green picture, eight black ones, two repeated names and a missing one are 12 elements,
    // each 2 pixels wide whether its picture was loaded or not.
    EXPECT_EQ(window.GetSize(), C2DSize(2 * 12, 2));
    const CPicture picture = Capture();
    EXPECT_EQ(picture.CountColor(green), 4);
    EXPECT_EQ(picture.CountColor(0), 4 * 4);
    // The background shows in seven elements: the four refused files, the two repeats of
    // black7.png and the missing picture.
    EXPECT_EQ(picture.CountColor(white), 7 * 4);
    // The report counts files and not elements: it says 4 although six elements went without their
    // picture. The total comes after the warning for the missing file.
    EXPECT_THAT(GetWarnings(),
                testing::ElementsAre("'missing.png': could not load picture. Nothing is drawn in its place.",
                                     "The skin's pictures together are too large: 4 of them were not loaded (at "
                                     "most 67 108 864 pixels together)."));
}

TEST_F(ImageElementsTest, APictureThatALoadCannotHaveIsToldOfOnceWhateverItsSpellings)
{
    WriteImage("green.png", CPicture({2, 2}, 0xFF000000 | green));
    // Past what is left of the budget of the load below once the document has been read in both passes, and refused
    // before it is decoded.
    folder.Write("large.png", std::string(std::size_t{64} << 10, '\0'));
    std::string images = "<IMAGE image='green.png'/>";
    // Four mentions of one file in three spellings, and two of a file that does not exist. The
    // report must have one entry for each of the two files.
    for (const char* name : {"large.png", "LARGE.png", "Large.PNG", "large.png", "missing.png", "missing.png"})
        images += "<IMAGE image='" + std::string(name) + "' width='2' height='2'/>";

    // The skin's load reads on the account of this one.
    const System::CFileLoad budget({}, std::int64_t{32} << 10);
    ASSERT_TRUE(LoadOnWhite("<ROW>" + images + "</ROW>"));
    EXPECT_EQ(Capture().CountColor(green), 4);
    // A file refused for its size in bytes is counted in the same sentence as pictures refused for
    // their pixels.
    EXPECT_THAT(GetWarnings(),
                testing::ElementsAre("'missing.png': could not load picture. Nothing is drawn in its place.",
                                     "The skin's pictures together are too large: 1 of them were not loaded (at "
                                     "most 67 108 864 pixels together)."));
}

TEST_F(ImageElementsTest, AGroupBoxPutsItsCornersAtTheCornersAndFillsTheMiddle)
{
    WriteImage("box_top_left.png", CPicture({2, 2}, 0xFF000000 | red));
    WriteImage("box_center.png", CPicture({2, 2}, 0xFF000000 | green));
    WriteImage("box_bottom_right.png", CPicture({2, 2}, 0xFF000000 | blue));
    // These six pieces are as white as the background, so they add nothing to the colours counted
    // below.
    for (const char* edge :
         {"box_top_right.png", "box_bottom_left.png", "box_top.png", "box_left.png", "box_right.png", "box_bottom.png"})
        WriteImage(edge, CPicture({2, 2}, 0xFF000000 | white));
    // No file box.png is written. The name serves as a pattern, and each piece is found by a
    // suffix such as _top_left before the extension.
    ASSERT_TRUE(LoadOnWhite("<IMAGE_GROUP_BOX image='box.png' width='10' height='8'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(10, 8));
    const CPicture picture = Capture();
    EXPECT_EQ(picture.ColorAt(0, 0), red);
    EXPECT_EQ(picture.ColorAt(5, 4), green);
    EXPECT_EQ(picture.ColorAt(9, 7), blue);
    EXPECT_EQ(picture.CountColor(red), 4) << "a corner is never tiled";
    // Borders of 2 pixels leave 10 - 4 = 6 columns and 8 - 4 = 4 rows for the centre.
    EXPECT_EQ(picture.CountColor(green), 6 * 4);
}

TEST_F(ImageElementsTest, AParamButtonStepsThroughTheFramesOfItsStrip)
{
    WriteImage("button.png", Strip(6, {red, green, blue}));
    const std::string model = "<PARAM id='p' max='2'/>";
    Use({"b.loop"});

    ASSERT_TRUE(LoadOnWhite(model + "<IMAGE_PARAM_BUTTON id='b' param_id='p' image='button.png' images_count='3'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(6, 6)) << "the size of one frame";
    EXPECT_EQ(Capture().ColorAt(3, 3), red);
    Click({3, 3});
    EXPECT_EQ(Value("p"), 1);
    EXPECT_EQ(Capture().ColorAt(3, 3), green);
    // From 1, these two clicks lead to 2 and then round to 0.
    Click({3, 3});
    Click({3, 3});
    EXPECT_EQ(Value("p"), 0) << "the last position is followed by the first";

    EXPECT_EQ(Value("b.loop"), 1);
    Set("b.loop", 0);
    // Puts the parameter at its maximum, the one position where looping makes a difference to the
    // next click.
    Set("p", 2);
    Click({3, 3});
    EXPECT_EQ(Value("p"), 2) << "without looping the button stays at the end";

    // Only the exact keyword turns looping off.
    const std::pair<const char*, int> loops[] = {{"", 1}, {"loop='false'", 0}, {"loop='FALSE'", 1}};
    for (const auto& [loop, looping] : loops)
    {
        ASSERT_TRUE(Load(model + "<INVISIBLE_PARAM_BUTTON id='b' param_id='p' width='6' height='6' " + loop + "/>"));
        EXPECT_EQ(Value("b.loop"), looping) << loop;
    }

    // Without a count the strip has two frames; a count of 0 is one frame, the whole picture.
    ASSERT_TRUE(LoadOnWhite(model + "<IMAGE_PARAM_BUTTON param_id='p' image='button.png'/>"));
    // The strip has 18 rows, so two frames are 9 rows each, which cuts through the middle colour.
    EXPECT_EQ(window.GetSize(), C2DSize(6, 9));
    ASSERT_TRUE(LoadOnWhite(model + "<IMAGE_PARAM_BUTTON param_id='p' image='button.png' images_count='0'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(6, 18));
}

TEST_F(ImageElementsTest, AnInvisibleButtonIsAsLargeAsItsSizeOrItsContent)
{
    const std::string model = "<PARAM id='p' max='1'/>";
    ASSERT_TRUE(Load(model + "<INVISIBLE_PARAM_BUTTON param_id='p' positions_count='2'><CELL width='10' height='7'/>"
                             "</INVISIBLE_PARAM_BUTTON>"));
    EXPECT_EQ(window.GetSize(), C2DSize(10, 7));
    Click({5, 5});
    EXPECT_EQ(Value("p"), 1);

    ASSERT_TRUE(Load(model + "<INVISIBLE_PARAM_BUTTON param_id='p' positions_count='2' width='14' height='3'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(14, 3));
    // The second load has started p at 0 again. Had it kept the 1 from the first click, this click
    // would loop back to 0.
    Click({12, 1});
    EXPECT_EQ(Value("p"), 1);
}

TEST_F(ImageElementsTest, AnActionButtonRunsTheActionNamedByActionBeforeActionId)
{
    // Ownership of the factory passes to the window. It is registered before the load because the
    // skin declares actions of this type.
    window.RegisterCustomActionFactory("Increment", std::make_unique<CIncrementActionFactory>());
    const std::string model = "<PARAM id='a' max='9'/><PARAM id='b' max='9'/>"
                              "<ACTION id='count_a' type='Increment' param_id='a'/>"
                              "<ACTION id='count_b' type='Increment' param_id='b'/>";
    // Both attributes name a valid action, and each action counts its own parameter, so the two
    // values tell which one ran.
    ASSERT_TRUE(Load(model + "<INVISIBLE_ACTION_BUTTON action='count_a' action_id='count_b' width='10' height='10'/>"));
    Click({5, 5});
    EXPECT_EQ(Value("a"), 1);
    EXPECT_EQ(Value("b"), 0);

    EXPECT_FALSE(Load(model + "<IMAGE_ACTION_BUTTON action_id='nope'/>"));
}

TEST_F(ImageElementsTest, AMenuButtonListsThePositionsOfItsParameterInItsFormat)
{
    WriteImage("menu.png", CPicture({12, 7}, 0xFF000000 | red));
    // The common end of both elements, closing bracket included. Three positions over 0 to 2 are
    // the values 0, 1 and 2, and the format writes them without decimals.
    const std::string format = " positions_count='3' value_format='.0' content='{value} Hz'/>";
    for (const std::string& menu : {"<IMAGE_PARAM_MENU_BUTTON param_id='p' image='menu.png'" + format,
                                    "<INVISIBLE_PARAM_MENU_BUTTON param_id='p' width='12' height='7'" + format})
    {
        ASSERT_TRUE(Load("<PARAM id='p' max='2'/>" + menu));
        EXPECT_EQ(window.GetSize(), C2DSize(12, 7)) << menu;
        // Has to exist before the click that opens the menu. It chooses the entry "2 Hz" and keeps
        // the entries it saw for the check below.
        const CPopupMenuAnswer answer({"2 Hz"});
        Click({6, 3});
        // The star stands at the entry for 0, the value p had when the menu opened.
        EXPECT_EQ(DescribeMenu(answer.GetSeen()), "*0 Hz, 1 Hz, 2 Hz") << menu;
        EXPECT_EQ(Value("p"), 2) << menu;
    }
}

TEST_F(ImageElementsTest, AToggleSwitchIsOnOnlyWhileItIsHeld)
{
    Use({"t.pushed"});
    ASSERT_TRUE(Load("<PARAM id='p' max='4'/>"
                     "<INVISIBLE_PARAM_TOGGLE_SWITCH id='t' param_id='p' width='10' height='10'/>"));
    // The mouse is driven step by step, since a complete click would be over before the held state
    // could be read.
    const HWND target = FindWindowAt({5, 5});
    CMouse mouse(target);
    // The position is given in the skin's window, while the mouse needs it relative to the window
    // found there.
    mouse.MoveTo(ToClient(target, {5, 5}));
    mouse.Press();
    // Holding the switch gives the parameter its maximum of 4 and not just 1. Releasing it brings
    // back the minimum.
    EXPECT_EQ(Value("p"), 4);
    EXPECT_EQ(Value("t.pushed"), 1);
    mouse.Release();
    EXPECT_EQ(Value("p"), 0);
    EXPECT_EQ(Value("t.pushed"), 0);
}

} // namespace
} // namespace Nuvrel::AppEngine
