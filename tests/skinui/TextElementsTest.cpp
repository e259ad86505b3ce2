/*
 * Checks text elements by drawing them and looking at the pixels, mostly in red on white so that
 * the letters can be counted and measured. Tests of layout compare the box around the letters
 * between two loads of nearly the same skin, which avoids fixed sizes that depend on the fonts.
 * Tests of bound texts change a captured string or parameter and look at the picture or size that
 * follows. Value texts are also dragged and pressed with a simulated mouse, to check the parameter
 * and the colour they end up with.
 */
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/MessagePump.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using DataModel::Objects::CCaptureParam;
using DataModel::Objects::CCaptureString;

constexpr ARGB white = 0xFFFFFF;
constexpr ARGB red = 0xFF0000;

// FindInk needs a skin with a white background, as any other colour behind the text would count as
// ink. Smoothed edge pixels differ from white too, so they belong to the box.
class TextElementsTest : public CSkinFixture
{
protected:
    /// The box around what is not white.
    Core::C2DRectangle FindInk() { return Capture().FindOtherThan(white); }
};

TEST_F(TextElementsTest, ATextTakesTheSizeOfItsWordsUnlessItIsGivenOne)
{
    // The skin has a fixed size, so the window stays the same while the size of the text inside it
    // changes.
    const std::string skin = "width='200' height='60' background_color='#FFFFFF' text_color='#FF0000'";
    ASSERT_TRUE(
        Load("<COLUMN><TEXT id='short' value='Hi'/><TEXT id='long' value='Hello there, world'/></COLUMN>", skin));
    Use({"short.visible"});
    const CPicture picture = Capture();
    EXPECT_GT(picture.CountColor(red), 0) << "in the colour of the scope";

    ASSERT_TRUE(Load("<TEXT value='Hi'/>", skin));
    const Core::C2DRectangle shortInk = FindInk();
    ASSERT_TRUE(Load("<TEXT value='Hello there, world'/>", skin));
    const Core::C2DRectangle longInk = FindInk();
    EXPECT_GT(longInk.width, 2 * shortInk.width);

    ASSERT_TRUE(Load("<TEXT value='Hi' width='150' text_h_align='right'/>", skin));
    const Core::C2DRectangle right = FindInk();
    EXPECT_GT(right.GetRight(), 140) << "aligned to the right of the given width";
    // Alignment moves the word but does not stretch or cut it.
    EXPECT_EQ(right.width, shortInk.width);

    // Words wrap only within a given width.
    ASSERT_TRUE(Load("<TEXT value='Hello there, world' multiline='true' word_break='true'/>", skin));
    // Without a width there is nothing to wrap against, so the text stays on one line in spite of
    // both attributes.
    EXPECT_EQ(FindInk().height, longInk.height);
    // The words do not fit side by side in 40 pixels, so the ink must grow to more than twice the
    // height of one line.
    ASSERT_TRUE(Load("<TEXT value='Hello there, world' width='40' multiline='true' word_break='true'/>", skin));
    EXPECT_GT(FindInk().height, 2 * longInk.height);
}

// The first load gives 400 pixels, more than the word needs, and so shows its full ink. The second
// gives no width. A box measured too narrow would cut the thin last "t" and shrink the ink; one
// measured too wide would fail the limit of one spare pixel. An ink of 100, for example, allows a
// skin of 101 at most.
TEST_F(TextElementsTest, ATextWithoutAWidthShowsAllOfItsLettersInABoxNoWiderThanThem)
{
    const std::string skin = "background_color='#FFFFFF' text_color='#FF0000'";
    for (const char* face : {"Tahoma", "Arial", "Courier New"})
    {
        for (const int size : {9, 10, 12, 13, 14, 16, 18})
        {
            // Names the face and size in a failure, as the same checks run for 21 combinations.
            SCOPED_TRACE(testing::Message() << face << " " << size);
            const std::string text = "<TEXT value='wwwwwwwwwwwt' font_face='" + std::string(face) + "' font_size='" +
                                     std::to_string(size) + "'";
            ASSERT_TRUE(Load(text + " width='400' text_h_align='left'/>", skin));
            const Core::C2DRectangle whole = FindInk();

            ASSERT_TRUE(Load(text + "/>", skin));
            const Core::C2DRectangle ink = FindInk();
            EXPECT_EQ(ink.width, whole.width);
            EXPECT_LE(window.GetSize().width, whole.width + 1);
        }
    }
}

// A name such as "Drums & Bass" reads the same in a text of one line and in one that wraps: the "&" is no mark of a
// key.
TEST_F(TextElementsTest, AnAmpersandShowsAsItStandsInATextThatWrapsAndInOneThatDoesNot)
{
    const std::string skin = "width='300' height='60' background_color='#FFFFFF' text_color='#FF0000'";
    // Eight in a row make a difference easy to see. Where "&" marks a key, a pair draws as a
    // single one, so about half the width would be missing. At 300 pixels the run still fits on
    // one line, so wrapping itself does not change the result.
    const std::string ampersands = "value='&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;' width='300' text_h_align='left'";
    ASSERT_TRUE(Load("<TEXT " + ampersands + "/>", skin));
    const Core::C2DRectangle single = FindInk();
    ASSERT_TRUE(Load("<TEXT " + ampersands + " multiline='true' word_break='true'/>", skin));
    const Core::C2DRectangle wrapped = FindInk();
    // Guards the comparisons below, which two empty pictures would pass as well.
    EXPECT_GT(single.width, 0);
    EXPECT_EQ(wrapped.width, single.width);
    EXPECT_EQ(wrapped.height, single.height);
}

TEST_F(TextElementsTest, TextsFollowTheirStringAndParameter)
{
    auto& label = Create<ICaptureString, CCaptureString>("label", "");
    auto& gain = Create<ICaptureParam, CCaptureParam>("gain", RealInfo(0, 100, 0));
    // Three widgets of 100 by 20 lie on top of each other, so the crops at y = 0, 20 and 40 each
    // hold one of them. The first and third are bound to the same string.
    ASSERT_TRUE(Load("<COLUMN><TEXT string_id='label' width='100' height='20'/>"
                     "<PARAM_TEXT param_id='gain' width='100' height='20'/>"
                     "<TEXT_FIELD string_id='label' width='100' height='20'/></COLUMN>",
                     "background_color='#FFFFFF' text_color='#FF0000'"));
    const CPicture before = Capture();
    EXPECT_EQ(before.Crop({0, 0, 100, 20}).CountColor(red), 0) << "the string is empty";
    label.SetValue("Preset A");
    gain.SetValue(42);
    // The widgets are redrawn after the change has gone through the message queue, so the second
    // picture must wait for it.
    PumpMessages();
    const CPicture after = Capture();
    EXPECT_GT(after.Crop({0, 0, 100, 20}).CountColor(red), 0);
    EXPECT_EQ(after.Crop({0, 40, 100, 20}), after.Crop({0, 0, 100, 20})) << "the field shows the same string";
    EXPECT_NE(after.Crop({0, 20, 100, 20}), before.Crop({0, 20, 100, 20})) << "the value is shown anew";

    // Without a width the size is that of the value's text, not of what the widget showed before it was connected.
    gain.SetValue(100);
    // A plain text with the same letters serves as the measure: 100 with one decimal is "100.0".
    ASSERT_TRUE(Load("<TEXT value='100.0'/>"));
    const C2DSize textSize = window.GetSize();
    for (const char* valueText : {"<PARAM_TEXT param_id='gain' value_format='.1' content='{value}'/>",
                                  "<PARAM_TEXT_CONTROL param_id='gain' value_format='.1' content='{value}'/>"})
    {
        ASSERT_TRUE(Load(valueText));
        EXPECT_EQ(window.GetSize(), textSize) << valueText;
    }

    EXPECT_FALSE(Load("<PARAM_TEXT param_id='nothing'/>"));
}

TEST_F(TextElementsTest, DraggingAValueTextChangesItsParameter)
{
    // Starts at the top of its range, so a drag downwards or to the left has room to lower it.
    auto& delay = Create<ICaptureParam, CCaptureParam>("delay", RealInfo(0, 300, 300));
    Use({"knob.value"});
    // Half the range for half the pixel range, downwards or to the left.
    const std::pair<const char*, Core::C2DPoint> drags[] = {{"", {30, 60}}, {"orientation='horizontal'", {-20, 10}}};
    for (const auto& [orientation, to] : drags)
    {
        // The parameter outlives the skin, so the value left by the previous drag has to be set
        // back.
        delay.SetValue(300);
        ASSERT_TRUE(Load(std::string("<PARAM_TEXT_CONTROL id='knob' param_id='delay' width='60' height='20' "
                                     "pixel_range='100' ") +
                             orientation + "/>",
                         "width='60' height='20'"));
        // Both drags cover 50 of the 100 pixels in the range, so 300 falls to about 150. They end
        // outside the 60 by 20 skin, so the widget must keep following the mouse there. The
        // tolerance of 10 is a little over three pixels.
        Drag({30, 10}, to);
        EXPECT_NEAR(delay.GetValue(), 150, 10) << orientation;
        // The published value runs from 0 to 1, so 150 of 300 reads as 0.5.
        EXPECT_NEAR(Value("knob.value"), 0.5, 0.05) << orientation;
    }
}

TEST_F(TextElementsTest, AValueTextTakesTheColourOfItsStateOrOfTheStateBefore)
{
    constexpr ARGB blue = 0x0000FF;
    constexpr ARGB green = 0x00FF00;
    constexpr ARGB magenta = 0xFF00FF;
    Create<ICaptureParam, CCaptureParam>("delay", RealInfo(0, 300, 300));
    // A pressed text is hovered and focused as well. It takes the pushed colour if there is one,
    // else the focus colour, else the hover colour, else the skin's text colour. With only hover
    // set it is blue; with hover and focus it is green.
    const struct
    {
        const char* colors;
        ARGB pushed;
    } cases[] = {
        {"", red},
        {"text_color_hover='#0000FF'", blue},
        {"text_color_hover='#0000FF' text_color_focus='#00FF00'", green},
        {"text_color_focus='#00FF00' text_color_pushed='#FF00FF'", magenta},
    };
    for (const auto& [colors, pushed] : cases)
    {
        ASSERT_TRUE(Load(std::string("<PARAM_TEXT_CONTROL param_id='delay' width='60' height='20' ") + colors + "/>",
                         "width='60' height='20' background_color='#FFFFFF' text_color='#FF0000'"));
        EXPECT_GT(Capture().CountColor(red), 0) << colors;

        const HWND target = FindWindowAt({30, 10});
        CMouse mouse(target);
        mouse.MoveTo(ToClient(target, {30, 10}));
        mouse.Press();
        // Taken while the button is down, since the release ends the state under test.
        const CPicture held = Capture();
        mouse.Release();
        EXPECT_GT(held.CountColor(pushed), 0) << colors;
        // In the first case red is itself the expected colour, so its absence can be asked for
        // only in the others.
        if (pushed != red)
        {
            EXPECT_EQ(held.CountColor(red), 0) << colors;
        }
    }
}

} // namespace
} // namespace Nuvrel::AppEngine
