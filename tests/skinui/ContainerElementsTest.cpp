/*
 * Loads small skins and checks how rows, columns, layer stacks and cells size themselves and place
 * their content, and which skins are refused as too deep or too large. Load builds a whole skin,
 * after which the window's size gives the outer result and the cells' properties give the
 * positions within it. Writing such a property with Set lays the skin out again, so the expected
 * sizes in a series of steps build on each other.
 */
#include "SkinEngine/SkinLimits.h"
#include "support/foundation/EventCounter.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using Core::C2DSize;

class ContainerElementsTest : public Testing::CSkinFixture
{
protected:
    // Asks for all properties by wildcard before a skin is loaded; a property that nothing names
    // does not exist, and Place could not read it.
    ContainerElementsTest() { Use({"*"}); }

    /// Where a cell lies within the margins of its group, and its size: "x,y widthxheight".
    std::string Place(const std::string& id)
    {
        const auto read = [&](const char* word) {
            return std::to_string(static_cast<int>(Value((id + word).c_str())));
        };
        return read(".h_position") + "," + read(".v_position") + " " + read(".width") + "x" + read(".height");
    }

    // Side by side the cells take 30x8, one above the other 20x12, and stacked in layers 20x8, so
    // the size alone tells the layouts apart.
    const std::string twoCells = "<CELL id='a' width='10' height='4'/><CELL id='b' width='20' height='8'/>";
};

TEST_F(ContainerElementsTest, EachContainerArrangesItsContentInItsOwnWay)
{
    // A COLUMN ignores layout_type, and a CELL given the unknown word 'Row' stays a column. In the
    // case with margins, the width is 10 + 20 + 5 + 2 * 10 = 55, as h_margin overrides margin, and
    // the height is 8 + 2 * 4 = 16. A negative width counts as none.
    const std::tuple<std::string, std::string, C2DSize> cases[] = {
        {"ROW", "", {30, 8}},
        {"COLUMN", "layout_type='row'", {20, 12}},
        {"LAYER_STACK", "", {20, 8}},
        {"CELL", "", {20, 12}},
        {"CELL", "layout_type='row'", {30, 8}},
        {"CELL", "layout_type='Row'", {20, 12}},
        {"CELL", "layout_type='layer_stack'", {20, 8}},
        {"ROW", "margin='4' h_margin='10' spacing='5'", {55, 16}},
        {"COLUMN", "width='200'", {200, 12}},
        {"COLUMN", "width='-1' height='50'", {20, 50}},
    };
    for (const auto& [name, attributes, size] : cases)
    {
        ASSERT_TRUE(Load("<" + name + " " + attributes + ">" + twoCells + "</" + name + ">"));
        EXPECT_EQ(window.GetSize(), size) << name << " " << attributes;
    }
}

TEST_F(ContainerElementsTest, OptionsPlaceACellInItsGroup)
{
    // Cells are centred unless told otherwise: (100 - 10) / 2 = 45 and (40 - 10) / 2 = 15. A
    // position that is not a number, such as 'none', counts as 0 and still replaces the centring.
    // With flex the cell takes the row's full width.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"LAYER_STACK", "width='10' h_align='center'", "45,15 10x10"},
        {"LAYER_STACK", "width='10' h_align='left' v_align='bottom'", "0,30 10x10"},
        {"LAYER_STACK", "width='10' h_align='right' v_align='top'", "90,0 10x10"},
        {"LAYER_STACK", "width='10' h_position='7' v_position='none'", "7,0 10x10"},
        {"ROW", "width='10' flex='1'", "0,15 100x10"},
    };
    for (const auto& [group, attributes, place] : cases)
    {
        ASSERT_TRUE(Load("<" + group + " width='100' height='40'><CELL id='c' height='10' " + attributes + "/></" +
                         group + ">"));
        EXPECT_EQ(Place("c"), place) << attributes;
    }
}

TEST_F(ContainerElementsTest, OnlyANumberWithAFinalPercentSignIsRelative)
{
    ASSERT_TRUE(Load("<LAYER_STACK width='200' height='40'><CELL id='a' width='25%' height='50%'/>"
                     "<CELL id='b' width='25% ' height='30'/></LAYER_STACK>"));
    // A quarter of 200 is 50 and half of 40 is 20, centred at 75,10. In "25% " the space comes
    // last, so the number is read as 25 pixels.
    EXPECT_EQ(Place("a"), "75,10 50x20");
    EXPECT_EQ(Value("b.width"), 25);
    EXPECT_EQ(Value("b.height"), 30);
}

TEST_F(ContainerElementsTest, InternalAlignmentMovesTheContentAsAWhole)
{
    ASSERT_TRUE(Load("<ROW id='row' width='100' internal_h_align='right'>" + twoCells +
                     "</ROW>"
                     "<COLUMN id='column' height='50' internal_v_align='top'><CELL id='c' height='10'/></COLUMN>"));
    // The two cells move as one block 30 wide: 100 - 30 = 70 when aligned right.
    EXPECT_EQ(Value("a.h_position"), 70);
    EXPECT_EQ(Value("c.v_position"), 0);

    // As numbers, 1 centres the row's block at (100 - 30) / 2 = 35, and 2 puts the column's cell
    // at the bottom, 50 - 10 = 40.
    Set("row.internal_h_align", 1);
    Set("column.internal_v_align", 2);
    EXPECT_EQ(Value("a.h_position"), 35);
    EXPECT_EQ(Value("c.v_position"), 40);
}

TEST_F(ContainerElementsTest, WritingAPropertyLaysTheSkinOutAgain)
{
    ASSERT_TRUE(Load("<ROW id='row' margin='2' spacing='5'>" + twoCells +
                     "<CELL id='c' width='30' height='8' display='false'/></ROW>"));
    // The hidden cell takes neither width nor spacing: 10 + 20 + 5 + 2 * 2 = 39.
    EXPECT_EQ(window.GetSize(), C2DSize(39, 12));
    const Testing::CEventCounter resizes(Get<IConstCaptureParam>("row.width").GetValueChangedEventProvider());
    const Testing::CEventCounter moves(Get<IConstCaptureParam>("b.h_position").GetValueChangedEventProvider());

    // Each size follows from all the steps before it. The last one turns the row into a column: 30
    // wide for its widest cell, and 4 + 20 + 8 + 2 * 1 + 2 * 5 = 44 high.
    const std::tuple<const char*, double, C2DSize> steps[] = {
        {"c.display", 1, {74, 12}},       {"row.spacing", 1, {66, 12}}, {"row.h_margin", 0, {62, 12}},
        {"row.v_margin", 5, {62, 18}},    {"a.width", 15, {67, 18}},    {"b.height", 20, {67, 30}},
        {"row.layout_type", 1, {30, 44}},
    };
    for (const auto& [id, value, size] : steps)
    {
        Set(id, value);
        EXPECT_EQ(window.GetSize(), size) << id;
    }
    // The event comes once for each step, even for v_margin and b.height, which leave the row's
    // width as it was.
    EXPECT_EQ(resizes.GetCount(), std::ssize(steps));
    EXPECT_GT(moves.GetCount(), 0);

    // In the column 30 wide, the cell of width 15 moves to the right edge, at 30 - 15 = 15.
    Set("a.h_align", 2);
    EXPECT_EQ(Place("a"), "15,0 15x4");
}

using ContainerPropertiesTest = Testing::CSkinFixture;

TEST_F(ContainerPropertiesTest, AMiddleCellThatIsNotDisplayedTakesItsSpacingAlongAndOnlyNamedPropertiesExist)
{
    ASSERT_TRUE(Load("<PARAM id='shown' max='1' default='1'/><PARAM_LINK from='shown' to='b.display'/>"
                     "<ROW id='row' margin='2' spacing='5'><CELL id='a' width='10' height='8'/>"
                     "<CELL id='b' width='20' height='8'/><CELL id='c' width='30' height='8'/></ROW>"));
    EXPECT_EQ(window.GetSize(), C2DSize(74, 12));

    Set("shown", 0);
    // With the middle cell go its width of 20 and one spacing of 5: 74 - 25 = 49.
    EXPECT_EQ(window.GetSize(), C2DSize(49, 12));

    // The link names b.display, and so that property exists; the others are only attributes in the
    // skin.
    EXPECT_TRUE(Has("b.display"));
    for (const char* unnamed : {"a.display", "b.width", "row.spacing", "row.width"})
        EXPECT_FALSE(Has(unnamed)) << unnamed;
}

TEST_F(ContainerElementsTest, ATreeThatWouldEndangerTheStackIsRefused)
{
    const auto nest = [](int depth) {
        std::string content;
        for (int level = 0; level < depth; ++level)
            content = "<CELL margin='1'>" + content + "</CELL>";
        return content;
    };
    ASSERT_TRUE(Load(nest(256)));
    // Each level adds a margin of 1 on both sides, so 256 levels around nothing are 512 high.
    EXPECT_EQ(window.GetSize().height, 512);

    EXPECT_FALSE(Load(nest(300)));
    // The message speaks of 257 levels, not 300, because parsing stops at the first level beyond
    // the limit.
    EXPECT_THAT(GetErrors(),
                testing::ElementsAre("CELL: nested too deeply (257 levels of widgets and containers; at most 256).",
                                     "Fatal error: skin parsing failed"));
}

TEST_F(ContainerElementsTest, APageOfMoreElementsOrWindowsThanCanBeBuiltAtOnceIsRefused)
{
    const auto column = [](int count, const std::string& element) {
        std::string content = "<COLUMN>";
        for (int index = 0; index < count; ++index)
            content += element;
        return content + "</COLUMN>";
    };
    const std::string cell = "<CELL width='1' height='1'/>";
    // The column is one of the elements.
    ASSERT_TRUE(Load(column(Limits::MaxPageElements - 1, cell)));
    // Every cell is one pixel high, so the height counts the cells that were really built.
    EXPECT_EQ(window.GetSize().height, Limits::MaxPageElements - 1);

    EXPECT_FALSE(Load(column(Limits::MaxPageElements, cell)));
    const char* const tooManyWidgets = "Parsing stopped: the skin has too many widgets (1 025 elements of its page, "
                                       "containers, fonts and tooltips included; at most 1 024).";
    EXPECT_THAT(GetErrors(), testing::ElementsAre(tooManyWidgets, "Fatal error: skin parsing failed"));

    // A tooltip is one of them too.
    const std::string tooltip = "<TOOLTIP text='t'/>";
    // Two fewer cells leave room for the column and the tooltip, which reaches the limit exactly;
    // one more cell exceeds it.
    ASSERT_TRUE(Load(column(Limits::MaxPageElements - 2, cell) + tooltip));
    EXPECT_FALSE(Load(column(Limits::MaxPageElements - 1, cell) + tooltip));
    EXPECT_THAT(GetErrors(), testing::ElementsAre(tooManyWidgets, "Fatal error: skin parsing failed"));

    // The skin's background is one of the windows.
    const std::string text = "<TEXT system_widget='true' value='t' width='1' height='1'/>";
    // With system_widget each text has a window of its own, so this limit is reached long before
    // that on elements.
    ASSERT_TRUE(Load(column(Limits::MaxWindows - 1, text)));
    EXPECT_EQ(window.GetSize().height, Limits::MaxWindows - 1);

    EXPECT_FALSE(Load(column(Limits::MaxWindows, text)));
    EXPECT_THAT(GetErrors(), testing::ElementsAre("Parsing stopped: the skin has too many widgets with windows of "
                                                  "their own (257 windows, the skin's own included; at most 256).",
                                                  "Fatal error: skin parsing failed"));
}

} // namespace
} // namespace Nuvrel::AppEngine
