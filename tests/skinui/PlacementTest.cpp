/*
 * Opens and closes elements on the fixture's handler, with a coloured 3 by 3 probe as the widget
 * of each, then builds the windows and searches a capture of the host for the colours. Positions
 * are thus checked on pixels, not on the layout's own figures. Whatever follows Open becomes its
 * child until that scope is closed, whereas Place closes at once and makes a leaf. The cases of
 * the parameterised class run twice, with light mode off and on.
 */
#include "skinui/elements/Placement.h"

#include "support/gui/MessagePump.h"
#include "support/gui/Probes.h"
#include "support/skinui/ElementFixture.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DRectangle;
using Core::C2DSize;

constexpr ARGB grey = 0x808080;
constexpr ARGB red = 0xFF0000;
constexpr ARGB green = 0x00FF00;

C2DRectangle Area(int x, int y, int width, int height)
{
    return {Core::C2DPoint(x, y), C2DSize(width, height)};
}

class PlacementTest : public CElementFixture
{
protected:
    // Asks for every property name, so that an element needs nothing but an identifier to be read
    // and changed through Value and Set.
    PlacementTest() { Use({"*"}); }

    /// Starts the element of a coloured widget, or without a colour a transparent one, that is 3 by 3 by itself.
    CLightProbe& Open(std::optional<ARGB> color, AttributeList attributes,
                      EMouseDefault mouseDefault = EMouseDefault::Sensitive, std::optional<CCellSize> size = {})
    {
        auto owned = std::make_unique<CLightProbe>(Area(0, 0, 3, 3), color);
        CLightProbe& widget = *owned;
        const CElement element = Element(attributes);
        // Stays open on return, so that the next elements become children; a caller that wants a
        // sibling has to close the scope first.
        handler.OpenScope();
        PlaceLightWidget(element, std::move(owned), mouseDefault, size.value_or(ReadGivenSize(element)));
        return widget;
    }

    /// The same for an element without content.
    template <class... Args>
    CLightProbe& Place(std::optional<ARGB> color, AttributeList attributes, Args... args)
    {
        CLightProbe& widget = Open(color, attributes, args...);
        handler.CloseScope();
        return widget;
    }

    // The rectangle around the pixels of a colour, or a default one if there are none. Covered
    // parts do not count, so the result also tells what lies on top.
    C2DRectangle Find(ARGB color) const { return host.Capture().FindColor(color); }
};

/// What must hold whether widgets are window-less or each has a window.
class PlacementModeTest : public PlacementTest, public testing::WithParamInterface<bool>
{
protected:
    PlacementModeTest() { handler.GetContext().GetScope().lightMode = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(LightMode, PlacementModeTest, testing::Bool());

// Green follows red and the spacing at 2 + 10 + 5 = 17, less 1 for the offset = 16; at the bottom
// it starts at 2 + 8 - 4 = 6. The panel wraps both, 2 + 10 + 5 + 20 + 2 = 39 by 2 + 8 + 2 = 12,
// and the offset does not change its size.
TEST_P(PlacementModeTest, NestedWidgetsAreLaidOutInsideTheirParent)
{
    const CLightProbe& panel = Open(grey, {{"layout_type", "row"}, {"margin", "2"}, {"spacing", "5"}});
    const CLightProbe& first = Place(red, {{"id", "a"}, {"width", "10"}, {"height", "8"}});
    Place(green, {{"id", "b"}, {"width", "20"}, {"height", "4"}, {"v_align", "bottom"}, {"h_offset", "-1"}});
    handler.CloseScope();
    EXPECT_FALSE(panel.GetHostWidget()->IsCreated());
    ASSERT_TRUE(handler.BuildWidgets());

    EXPECT_EQ(first.GetHostWidget() == panel.GetHostWidget(), GetParam());
    EXPECT_EQ(Find(grey), Area(0, 0, 39, 12));
    EXPECT_EQ(Find(red), Area(2, 2, 10, 8));
    EXPECT_EQ(Find(green), Area(16, 6, 20, 4));

    Set("b.v_offset", -3);
    EXPECT_EQ(Find(green), Area(16, 3, 20, 4));
}

TEST_P(PlacementModeTest, AHiddenWidgetKeepsItsSpaceUnlessItIsNotDisplayed)
{
    Open(grey, {{"layout_type", "row"}, {"margin", "1"}});
    Place(red, {{"id", "a"}, {"width", "10"}, {"height", "8"}, {"visible", "false"}});
    Place(green, {{"width", "20"}, {"height", "8"}});
    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_EQ(Value("a.visible"), 0);
    EXPECT_EQ(Find(red), C2DRectangle());
    EXPECT_EQ(Find(green), Area(11, 1, 20, 8));

    Set("a.visible", 1);
    EXPECT_EQ(Find(red), Area(1, 1, 10, 8));

    // Hiding red left its cell in place, with green at 1 + 10 = 11. Taking the cell out of the
    // layout closes the gap, so green moves to the margin, 1.
    Set("a.display", 0);
    EXPECT_EQ(Find(red), C2DRectangle());
    EXPECT_EQ(Find(green), Area(1, 1, 20, 8));
}

TEST_P(PlacementModeTest, EnabledFocusAndMouseOverReachTheWidget)
{
    Open(grey, {});
    const CLightProbe& widget = Place(red, {{"id", "a"}, {"width", "10"}, {"height", "8"}, {"enabled", "false"}});
    ASSERT_TRUE(handler.BuildWidgets());
    PumpMessages();
    EXPECT_FALSE(widget.IsEnabled());

    Set("a.enabled", 1);
    PumpMessages();
    EXPECT_TRUE(widget.IsEnabled());

    // In light mode this window is shared with the panel, so the handle alone cannot tell which
    // widget has the focus; the property can.
    const HWND target = widget.GetHostWidget()->GetHandle();
    Set("a.focus", 1);
    EXPECT_EQ(Value("a.focus"), 1);
    EXPECT_EQ(GetFocus(), target);

    CMouse mouse(target);
    mouse.MoveTo({4, 4});
    EXPECT_EQ(Value("a.mouse_over"), 1);
    mouse.Leave();
    EXPECT_EQ(Value("a.mouse_over"), 0);
}

// The words are compared exactly: neither "TRUE" nor "no" matches, so the default given by the
// caller stands.
TEST_P(PlacementModeTest, OnlyTheExactOppositeWordChangesWhetherAWidgetTakesTheMouse)
{
    using enum EMouseDefault;
    Open(grey, {});
    EXPECT_FALSE(Place(red, {{"mouse_sensitive", "TRUE"}}, Passive).GetMouseSensitive());
    EXPECT_TRUE(Place(red, {{"mouse_sensitive", "true"}}, Passive).GetMouseSensitive());
    EXPECT_TRUE(Place(red, {{"mouse_sensitive", "no"}}, Sensitive).GetMouseSensitive());
    EXPECT_FALSE(Place(red, {{"mouse_sensitive", "false"}}, Sensitive).GetMouseSensitive());
}

TEST_P(PlacementModeTest, AWidgetKeepsItsOwnSizeUnlessOneIsApplied)
{
    Open(grey, {});
    const auto mouse = EMouseDefault::Passive;
    const CLightProbe& fixed = Place(red, {}, mouse, CCellSize{{10, 8}});
    const CLightProbe& own = Place(red, {}, mouse, CCellSize{.size = {10, 8}, .applySize = false});
    // One given dimension is enough for the cell's size to be applied. The height then comes from
    // the margins alone, 2 + 2 = 4, and not from the probe's own 3.
    const CLightProbe& halfGiven = Place(red, {{"width", "7"}, {"v_margin", "2"}});
    ASSERT_TRUE(handler.BuildWidgets());

    EXPECT_EQ(fixed.GetSize(), C2DSize(10, 8));
    EXPECT_EQ(own.GetSize(), C2DSize(3, 3));
    EXPECT_EQ(halfGiven.GetSize(), C2DSize(7, 4));
}

TEST_F(PlacementTest, OnlyAnElementWithAnIdentifierPublishesItsProperties)
{
    Open(grey, {});
    Place(red, {{"id", ""}, {"width", "4"}, {"height", "4"}});
    Place(red, {{"width", "4"}, {"height", "4"}});
    EXPECT_THAT(ListObjects(), testing::IsEmpty());

    Place(red, {{"id", "a"}, {"width", "4"}, {"height", "4"}});
    EXPECT_THAT(ListObjects(), testing::Contains("a.visible"));
}

// The frame has no window, so the system widget's parent window is the root's. Its place sums the
// margins of both levels, 10 + 3 = 13, and has to be worked out again when the frame's margin
// changes: 10 + 6 = 16.
TEST_F(PlacementTest, ASystemWidgetLiesInItsWindowlessParentAndFollowsItsCell)
{
    const CLightProbe& root = Open(grey, {{"margin", "10"}});
    Open(green, {{"id", "frame"}, {"margin", "3"}});
    const CLightProbe& widget = Place(red, {{"system_widget", "true"}, {"width", "10"}, {"height", "8"}});
    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_EQ(widget.GetHostWidget()->GetParent(), root.GetHostWidget());
    EXPECT_EQ(Find(red), Area(13, 13, 10, 8));

    Set("frame.h_margin", 6);
    EXPECT_EQ(Find(red), Area(16, 13, 10, 8));
}

TEST_F(PlacementTest, AWindowThatIsBuiltLaterGoesBelowThoseThatFollowItInTheSkin)
{
    Open(grey, {{"layout_type", "layer_stack"}});
    Place(grey, {{"system_widget", "true"}, {"width", "30"}, {"height", "30"}});
    const CHandlerState between = handler.SaveState();
    Place(red, {{"system_widget", "true"}, {"width", "10"}, {"height", "10"}});
    ASSERT_TRUE(handler.BuildWidgets());

    // Green is built last but belongs before red. Were its window put on top, its 20 by 20 area
    // would cover red's 10 by 10 and Find would see no red at all.
    handler.RestoreState(between);
    Place(green, {{"system_widget", "true"}, {"width", "20"}, {"height", "20"}});
    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_EQ(Find(green), Area(5, 5, 20, 20));
    EXPECT_EQ(Find(red), Area(10, 10, 10, 10));
}

TEST_F(PlacementTest, ATransparentSystemWidgetShowsTheWindowsBelowItInPlace)
{
    Open(grey, {{"layout_type", "layer_stack"}, {"margin", "10"}});
    Place(green, {{"system_widget", "true"}, {"width", "10"}, {"height", "10"}});
    Place(std::nullopt, {{"system_widget", "true"}, {"width", "30"}, {"height", "30"}});
    ASSERT_TRUE(handler.BuildWidgets());
    // The margin of 10 plus (30 - 10) / 2 = 10 for centring. The exact count below rules out a
    // second, shifted copy of the square inside the transparent widget.
    EXPECT_EQ(Find(green), Area(20, 20, 10, 10));
    EXPECT_EQ(host.Capture().CountColor(green), 10 * 10);
}

TEST_F(PlacementTest, TheStateOfTheStartGoesOnBehindWhatHasBeenBuiltThere)
{
    Open(grey, {{"width", "10"}, {"height", "10"}});
    Place(red, {{"width", "4"}, {"height", "4"}});
    // Copied while the grey scope is open, yet what follows the restore lands outside grey: at x =
    // 10, its right edge, and centred in the row at (10 - 6) / 2 = 2.
    const CHandlerState start = handler.CopyState();
    handler.CloseScope();
    ASSERT_TRUE(handler.BuildWidgets());

    handler.RestoreState(start);
    Place(green, {{"width", "6"}, {"height", "6"}});
    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_EQ(Find(red), Area(3, 3, 4, 4));
    EXPECT_EQ(Find(green), Area(10, 2, 6, 6)) << "beside the first, in the row that the build started in";
}

TEST_F(PlacementTest, ARefusedElementLeavesTheScopesAroundItAsTheyWere)
{
    WriteImage("red.png", CPicture({4, 4}, 0xFF000000 | red));
    CSkinParser& parser = handler.GetContext().GetParser();
    // The inner view is refused and the parse reports failure, but the scopes around it must still
    // close in step. Otherwise the image would not land below the view at y = 10, centred at (10 -
    // 4) / 2 = 3.
    EXPECT_FALSE(parser.ParseMemory("<COLUMN><VIEW_3D width='10' height='10'><VIEW_3D width='10' height='10'/>"
                                    "</VIEW_3D><IMAGE image='red.png'/></COLUMN>"));
    ASSERT_TRUE(handler.BuildWidgets());
    EXPECT_EQ(Find(red), Area(3, 10, 4, 4)) << "below the view, in the column";
}

} // namespace
} // namespace Nuvrel::AppEngine
