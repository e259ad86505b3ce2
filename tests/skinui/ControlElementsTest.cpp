/*
 * Loads small skins with a few control elements each and checks what they draw, what size they
 * take and how the mouse changes their parameters. A typical test writes its pictures first, loads
 * a skin that names them, then sets a parameter or moves the mouse, and reads back pixels, sizes
 * or values. Plain colours stand for frames, tracks and thumbs, so one pixel or the bounding box
 * of a colour tells which part is shown and where. A further load within a test replaces the skin,
 * while the pictures already written can be named again.
 */
#include "support/gui/Keyboard.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;

// None of these has an alpha byte. Filled and Strip add 0xFF when they make a picture, and the
// captured pixels are compared with the bare values.
constexpr ARGB red = 0xFF0000;
constexpr ARGB green = 0x00FF00;
constexpr ARGB blue = 0x0000FF;

CPicture Filled(const C2DSize& size, ARGB color)
{
    return CPicture(size, 0xFF000000 | color);
}

/// Frames in a row or a column, each `side` pixels square, in the given colours.
CPicture Strip(int side, std::initializer_list<ARGB> colors, bool horizontal = false)
{
    // Copied into a vector because the pixel function below needs access by index, which an
    // initializer_list lacks.
    const std::vector<ARGB> frames(colors);
    const int count = static_cast<int>(frames.size());
    return CPicture(horizontal ? C2DSize(side * count, side) : C2DSize(side, side * count), [&](int x, int y) {
        // The integer division turns a pixel position into a frame index: with frames of 8 pixels,
        // position 17 gives 17 / 8 = 2, the third colour. The picture is exactly `count` frames
        // long, so the index stays in range.
        return 0xFF000000 | frames[static_cast<std::size_t>((horizontal ? x : y) / side)];
    });
}

class ControlElementsTest : public CSkinFixture
{
};

// The parameter runs from 0 to 2 over three frames, so each whole value has a frame of its own: 0
// is red and 2 is blue.
TEST_F(ControlElementsTest, AKnobShowsTheFrameOfItsPositionAndFollowsADrag)
{
    WriteImage("knob.png", Strip(8, {red, green, blue}));
    WriteImage("wide.png", Strip(8, {red, green, blue}, true));
    const std::string model = "<PARAM id='p' max='2'/>";

    // The same frames stacked or side by side must give the same knob. Only the element's
    // attributes tell the two layouts apart.
    for (const char* strip : {"image='knob.png'", "image='wide.png' image_orientation='horizontal'"})
    {
        ASSERT_TRUE(Load(model + "<IMAGE_PARAM_KNOB param_id='p' images_count='3' " + strip + "/>")) << strip;
        EXPECT_EQ(window.GetSize(), C2DSize(8, 8)) << strip;
        EXPECT_EQ(Capture().ColorAt(4, 4), red) << strip;
        Set("p", 2);
        EXPECT_EQ(Capture().ColorAt(4, 4), blue) << strip;
        Set("p", 0);
    }

    // Ten pixels up cover the whole range, or ten to the right for a horizontal knob.
    const std::pair<const char*, Core::C2DPoint> drags[] = {{"", {4, 24}}, {"orientation='horizontal'", {14, 34}}};
    for (const auto& [orientation, to] : drags)
    {
        // The empty cell puts the knob at rows 30 to 37 and leaves room above it. Both drags start
        // on the knob at (4, 34) and end outside its 8 pixels, at row 24 or column 14, so the knob
        // has to keep following the pointer after it has left.
        ASSERT_TRUE(Load(model +
                         "<COLUMN><CELL height='30'/><IMAGE_PARAM_KNOB param_id='p' images_count='3' "
                         "image='knob.png' pixel_range='10' " +
                         orientation + "/></COLUMN>"));
        Drag({4, 34}, to);
        EXPECT_EQ(Value("p"), 2) << orientation;
    }

    // With one frame the knob is as large as the whole strip, 8 by 24, instead of 8 by 8.
    ASSERT_TRUE(Load(model + "<IMAGE_PARAM_KNOB param_id='p' image='knob.png' images_count='-5'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(8, 24)) << "a count below 1 is one frame";
}

TEST_F(ControlElementsTest, ASliderPutsItsThumbAtTheValueAlongItsTrack)
{
    WriteImage("track.png", Filled({40, 8}, red));
    WriteImage("thumb.png", Filled({4, 8}, blue));
    ASSERT_TRUE(Load("<PARAM id='p' max='1' positions_count='100'/>"
                     "<IMAGE_PARAM_SLIDER param_id='p' orientation='horizontal' image='track.png' "
                     "thumb_image='thumb.png'/>"));
    EXPECT_EQ(window.GetSize().height, 8);
    // The exact width is left open, since the track may be longer than its picture of 40 pixels.
    // It is kept for the checks of the right end and of the next skin.
    const int width = window.GetSize().width;
    EXPECT_GE(width, 40);

    // The thumb is the one blue thing in the skin, so the bounding box of blue is its place. It
    // must lie within two pixels of the left end at 0 and of the right end at 1.
    const Core::C2DRectangle atMinimum = Capture().FindColor(blue);
    EXPECT_EQ(atMinimum.width, 4);
    Set("p", 1);
    const Core::C2DRectangle atMaximum = Capture().FindColor(blue);
    EXPECT_LE(atMinimum.x, 2);
    EXPECT_GE(atMaximum.x + atMaximum.width, width - 2);

    ASSERT_TRUE(Load("<PARAM id='p' max='1'/><IMAGE_PARAM_SLIDER param_id='p' orientation='horizontal' "
                     "image='track.png' thumb_image='thumb.png' height='20'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(width, 20)) << "a given dimension replaces the computed one";

    // Dragging the thumb by five pixels covers half the range, although the track is longer.
    ASSERT_TRUE(Load("<PARAM id='p' max='1'/><IMAGE_PARAM_SLIDER param_id='p' orientation='horizontal' "
                     "image='track.png' thumb_image='thumb.png' pixel_range='10'/>"));
    const Core::C2DRectangle thumb = Capture().FindColor(blue);
    // The drag starts at the middle of the thumb as it was found in the picture, because its exact
    // place is not fixed by the test.
    const Core::C2DPoint onThumb{thumb.x + thumb.width / 2, thumb.y + thumb.height / 2};
    Drag(onThumb, {onThumb.x + 5, onThumb.y});
    // Five of ten pixels give 0.5. Measured against the thumb's way along the track, at least
    // about 36 pixels, the same drag would give 0.14 or less, far outside the tolerance.
    EXPECT_NEAR(Value("p"), 0.5, 0.05);
}

TEST_F(ControlElementsTest, MetersShowTheirParameterAndPublishItsPosition)
{
    constexpr ARGB white = 0xFFFFFF;
    WriteImage("lamp.png", Strip(6, {red, green}));
    WriteImage("bar.png", Filled({4, 20}, blue));
    // The element below names just bar.png. The picture of the filled part is found through the
    // `_selected` ending of its file name.
    WriteImage("bar_selected.png", Filled({4, 20}, white));
    // The positions that the meters publish are named here before the skin is loaded, and read
    // through Value afterwards.
    Use({"lamp.value", "bar.value"});
    ASSERT_TRUE(Load("<PARAM id='p' max='1'/><COLUMN>"
                     "<IMAGE_PARAM_METER id='lamp' param_id='p' image='lamp.png'/>"
                     "<IMAGE_PARAM_LINEAR_METER id='bar' param_id='p' image='bar.png'/></COLUMN>"));
    // No images_count is given, yet one frame of 6 by 6 pixels is shown, not the whole strip of 6
    // by 12. At 0 the bar has no selected part and is blue all over.
    EXPECT_EQ(Capture().CountColor(red), 6 * 6);
    EXPECT_EQ(Capture().CountColor(blue), 4 * 20);

    Set("p", 0.25);
    EXPECT_DOUBLE_EQ(Value("bar.value"), 0.25);
    EXPECT_DOUBLE_EQ(Value("lamp.value"), 0) << "the lamp snaps to its two frames";
    const CPicture quarter = Capture();
    // A quarter of 20 rows is 5 rows of 4 pixels. The tolerance of 4 pixels allows one row more or
    // less.
    EXPECT_NEAR(quarter.CountColor(white), 4 * 5, 4) << "a quarter of the bar";
    const Core::C2DRectangle selected = quarter.FindColor(white);
    // The bar is the last element of the column, so its lower edge is that of the picture.
    EXPECT_EQ(selected.y + selected.height, quarter.GetSize().height) << "from the bottom";

    Set("p", 1);
    EXPECT_EQ(Capture().CountColor(green), 6 * 6);
    EXPECT_EQ(Capture().CountColor(white), 4 * 20);

    WriteImage("wide.png", Filled({20, 4}, blue));
    WriteImage("wide_selected.png", Filled({20, 4}, white));
    ASSERT_TRUE(Load("<PARAM id='p' max='1'/><IMAGE_PARAM_LINEAR_METER param_id='p' image='wide.png' "
                     "orientation='horizontal'/>"));
    Set("p", 0.25);
    EXPECT_EQ(Capture().FindColor(white), Core::C2DRectangle(0, 0, 5, 4)) << "a quarter, from the left";

    ASSERT_TRUE(Load("<PARAM id='p' max='1'/><IMAGE_PARAM_METER param_id='p' image='lamp.png' images_count='0'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(6, 12)) << "a count below 1 is one frame, the whole picture";
}

TEST_F(ControlElementsTest, AnXYPadFollowsThePointerOnBothAxes)
{
    // With 41 by 21 pixels the last column is 40 and the last row 20. Column 10 is then 10 / 40 =
    // 0.25, and row 5, counted from the top, is 1 - 5 / 20 = 0.75.
    ASSERT_TRUE(Load("<PARAM id='x' max='1'/><PARAM id='y' max='1'/>"
                     "<XY_PARAM_PAD x_param_id='x' y_param_id='y' width='41' height='21'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(41, 21));
    const HWND target = FindWindowAt({10, 5});
    // No button is pressed: moving the pointer is enough to change both parameters.
    CMouse(target).MoveTo(ToClient(target, {10, 5}));
    EXPECT_DOUBLE_EQ(Value("x"), 0.25);
    EXPECT_DOUBLE_EQ(Value("y"), 0.75) << "up is more";
}

TEST_F(ControlElementsTest, AZoomPadDrawsTheSelectionInItsColour)
{
    constexpr ARGB white = 0xFFFFFF;
    const std::pair<const char*, ARGB> bands[] = {{"", white}, {"color='#FF0000'", red}};
    for (const auto& [color, band] : bands)
    {
        ASSERT_TRUE(Load(std::string("<XY_ZOOM_SELECT_PAD width='40' height='30' ") + color + "/>",
                         "background_color='#000000'"));
        const HWND target = FindWindowAt({20, 15});
        CMouse mouse(target);
        mouse.MoveTo(ToClient(target, {5, 5}));
        mouse.Press();
        mouse.MoveTo(ToClient(target, {30, 20}));
        // Captured while the button is still down, with the selection from (5, 5) to (30, 20) in
        // progress. On the black background white or red can come from the selection alone.
        const CPicture selecting = Capture();
        mouse.Release();
        EXPECT_GT(selecting.CountColor(band), 0) << color;
        EXPECT_EQ(selecting.CountColor(band == red ? white : red), 0) << color;
    }
}

TEST_F(ControlElementsTest, APadWithoutAnyParameterIsBuiltWithAWarning)
{
    const struct
    {
        const char* element;
        const char* warning;
    } cases[] = {
        {"XYZ_PARAM_SCRATCH_PAD", "XYZ_PARAM_SCRATCH_PAD, not connected to any parameter (x, y or z)"},
        {"XYZ_IMAGE_PARAM_JOYSTICK", "XYZ_IMAGE_PARAM_JOYSTICK, not connected to any parameter (x, y or z)"},
        {"XY_PARAM_PAD", "XY_PARAM_PAD, not connected to any parameter (x or y)"},
        {"XY_ZOOM_SELECT_PAD", nullptr},
    };
    for (const auto& [element, warning] : cases)
    {
        ASSERT_TRUE(Load(std::string("<") + element + " width='10' height='10'/>")) << element;
        // ElementsAre asks for exactly this one warning, so messages of the previous load must be
        // gone by now.
        if (warning)
            EXPECT_THAT(GetWarnings(), testing::ElementsAre(warning));
        else
            EXPECT_THAT(GetWarnings(), testing::IsEmpty()) << element;
    }

    ASSERT_TRUE(Load("<PARAM id='z' max='1'/><XYZ_PARAM_SCRATCH_PAD z_param_id='z' x_positions_count='3'/>"));
    EXPECT_THAT(GetWarnings(), testing::IsEmpty()) << "one axis is enough";
}

TEST_F(ControlElementsTest, AJoystickOffersTheEnablingOfItsConnectedAxesOnly)
{
    Use({"j.x_enabled", "j.y_enabled", "j.x_pixel_range", "s.x_pixel_range", "s.z_pixel_range"});
    ASSERT_TRUE(Load("<PARAM id='x' max='1'/><ROW>"
                     "<XYZ_IMAGE_PARAM_JOYSTICK id='j' x_param_id='x' x_enabled='false' width='10' height='10'/>"
                     "<XYZ_PARAM_SCRATCH_PAD id='s' x_param_id='x' x_pixel_range='30' width='10' height='10'/></ROW>"));
    EXPECT_EQ(Value("j.x_enabled"), 0);
    EXPECT_FALSE(Has("j.y_enabled"));
    EXPECT_FALSE(Has("j.x_pixel_range")) << "only the scratch pad has pixel ranges";
    EXPECT_EQ(Value("s.x_pixel_range"), 30);
    // The z axis of the scratch pad has no parameter, yet its pixel range can be set and read. The
    // enabling of an unconnected joystick axis, by contrast, is not published at all.
    Set("s.z_pixel_range", 12);
    EXPECT_EQ(Value("s.z_pixel_range"), 12);
}

TEST_F(ControlElementsTest, EveryControlResetsWithTheKeyItsElementNames)
{
    using GUI::EModifier;
    WriteImage("knob.png", Strip(8, {red, green}));
    WriteImage("track.png", Filled({8, 40}, red));
    WriteImage("thumb.png", Filled({8, 4}, blue));
    WriteImage("cover.png", Filled({20, 20}, blue)); // A joystick takes the mouse only on its thumb.
    const char* const controls[] = {
        "IMAGE_PARAM_KNOB param_id='p' image='knob.png'",
        "IMAGE_PARAM_BUTTON param_id='p' image='knob.png'",
        "IMAGE_PARAM_SLIDER param_id='p' image='track.png' thumb_image='thumb.png'",
        "PARAM_TEXT_CONTROL param_id='p' width='10' height='10'",
        "XYZ_PARAM_SCRATCH_PAD x_param_id='p' width='10' height='10'",
        "XYZ_IMAGE_PARAM_JOYSTICK x_param_id='p' thumb_image='cover.png' width='10' height='10'",
        "XY_ZOOM_SELECT_PAD x_zoom_param_id='p' width='10' height='10'",
    };
    // Only the exact keyword selects the Control key; anything else is the Alt key.
    const struct
    {
        const char* attribute;
        EModifier resetKey;
        EModifier otherKey;
    } settings[] = {
        {"", EModifier::Alt, EModifier::Control},
        {" reset_modifier_key='ctrl'", EModifier::Control, EModifier::Alt},
        {" reset_modifier_key='Ctrl'", EModifier::Alt, EModifier::Control},
    };
    for (const char* control : controls)
        for (const auto& [attribute, resetKey, otherKey] : settings)
        {
            const std::string element = std::string("<") + control + attribute + "/>";
            // The default 3 is neither the 0 set before each click nor 2, the middle of the range,
            // where a click on the centre could move a control. Reading 3 therefore means a reset.
            ASSERT_TRUE(Load("<PARAM id='p' max='4' default='3'/>" + element)) << element;
            const Core::C2DPoint middle{window.GetSize().width / 2, window.GetSize().height / 2};
            const auto clickWith = [&](EModifier key) {
                Set("p", 0);
                // A named object, so that the key stays held through the click. An unnamed
                // temporary would be destroyed at the end of its own statement.
                const CHeldKeys held{key};
                Click(middle);
                return Value("p");
            };
            EXPECT_EQ(clickWith(resetKey), 3) << element;
            EXPECT_NE(clickWith(otherKey), 3) << element;
        }
}

} // namespace
} // namespace Nuvrel::AppEngine
