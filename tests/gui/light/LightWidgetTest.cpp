/*
 * Checks the tree of windowless widgets, meaning ownership, positions and hit tests, and how it is
 * painted. Painting tests change a widget, let the messages run, and then look either at the
 * pixels of a capture or at the rectangles a probe was asked to draw. The pixels show that nothing
 * stale is left, and the rectangles show that no more was redrawn than needed. TakeDraws empties
 * its record, so leftovers have to be taken before the step under test.
 */
#include "gui/handles/NativeHandles.h"
#include "gui/light/LightWidgetGeometry.h"
#include "support/foundation/EventCounter.h"
#include "support/graphics/Canvas.h"
#include "support/gui/LightHost.h"
#include "support/gui/Probes.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// None of these is 0, the value an empty host shows in a capture, so a search for anything other
// than 0 finds the widgets.
constexpr ARGB red = 0xFF0000;
constexpr ARGB green = 0x00FF00;
constexpr ARGB blue = 0x0000FF;

TEST(LightWidgetTree, OwnershipFollowsAChildFromParentToParent)
{
    CLightProbe first({});
    CLightProbe second({});
    auto owned = std::make_unique<CLightProbe>(C2DRectangle());
    CLightProbe& child = *owned;
    const auto witness = child.WatchLifetime();

    first.AddChild(std::move(owned));
    // Ownership moves along with the child, so the first parent has nothing left to give back.
    // Raising the child within its new parent must not lose the ownership either.
    child.SetParent(&second, true);
    EXPECT_FALSE(first.RemoveChild(child));
    child.BringToFront();
    auto removed = second.RemoveChild(child);
    EXPECT_TRUE(removed.IsOwned());
    EXPECT_EQ(child.GetParent(), nullptr);

    // The child is first added as a borrowed one while the result of the removal still owns it,
    // and then that ownership is handed to the same parent. Clearing the parent therefore deletes
    // this child but merely detaches the second widget, which is a local variable.
    first.AddChild(child);
    first.AddChild(std::move(removed));
    first.AddChild(second);
    ASSERT_TRUE(witness.IsAlive());
    first.RemoveAllChildren();
    EXPECT_FALSE(witness.IsAlive());
    EXPECT_EQ(second.GetParent(), nullptr);
}

TEST(LightWidgetTree, PositionsAddUpToTheHostAndTheScreen)
{
    CLightProbe group({10, 20, 100, 50});
    CLightProbe child({90, 5, 20, 10});
    group.AddChild(child);
    EXPECT_EQ(child.GetAbsolutePosition(), C2DPoint(100, 25));
    // The child would reach x = 100 + 20 = 120, but its parent ends at 10 + 100 = 110, which
    // leaves a width of 10.
    EXPECT_EQ(GetLightWidgetVisibleRect(child), C2DRectangle(100, 25, 10, 10));
    // Without a host there is no screen position, and the origin is returned in its place.
    EXPECT_EQ(child.GetScreenPosition(), C2DPoint());
    EXPECT_FALSE(child.IsVisible());

    CLightHost host;
    host.GetRoot().AddChild(group);
    group.SetVisible(false);
    // Being in a host is what turned this true; the hidden parent does not make it false.
    EXPECT_TRUE(child.IsVisible());
    EXPECT_EQ(child.GetScreenPosition(), GetWidgetHandleScreenPosition(host.GetHandle()) + C2DVector(100, 25));
    EXPECT_EQ(child.GetOwnerHandle(), host.GetWindow().GetHandle());

    CNativeProbe native(host.GetAdapter(), {1, 2, 5, 5});
    EXPECT_TRUE(native.CreateInLightWidget(child));
    // The native window is a child of the host's window, so its place is the sum of both: 100 + 1
    // and 25 + 2.
    EXPECT_EQ(native.GetPosition(), C2DPoint(101, 27));
}

class LightPainting : public testing::Test
{
protected:
    LightPainting()
    {
        host.GetRoot().AddChild(widget);
        Settle();
    }

    /// Paints, and forgets that it did.
    void Settle()
    {
        PumpMessages();
        widget.graphics.TakeDraws();
    }

    /// The bounds of what the host is asked to repaint when the widget is invalidated.
    C2DRectangle GetRequestedArea()
    {
        // Earlier requests are painted first, or they would widen the bounds. The new one is read
        // before any message is handled and stays pending until the next paint. If nothing was
        // requested, the result is the empty rectangle.
        Settle();
        widget.Invalidate();
        RECT area{};
        GetUpdateRect(host.GetHandle(), &area, FALSE);
        return {area.left, area.top, area.right - area.left, area.bottom - area.top};
    }

    CLightHost host;
    CLightProbe widget{{10, 10, 40, 40}, red};
};

TEST_F(LightPainting, ChildrenAreStackedInOrderAndClippedToTheirParent)
{
    CLightProbe child({30, 30, 50, 50}, green);
    CLightProbe above({0, 0, 20, 20}, blue);
    widget.AddChild(child);
    host.GetRoot().AddChild(above);
    // The child starts at 10 + 30 = 40 and is cut where its parent ends, at 50.
    EXPECT_EQ(host.Capture().FindColor(green), C2DRectangle(40, 40, 10, 10));
    EXPECT_EQ(host.Capture().CountColor(blue), 20 * 20);

    widget.BringToFront();
    // The raised widget hides the part from (10, 10) to (19, 19) of the blue one.
    EXPECT_EQ(host.Capture().CountColor(blue), 20 * 20 - 10 * 10);
}

TEST_F(LightPainting, WhatAWidgetLeavesIsRepainted)
{
    widget.SetSize({20, 20});
    EXPECT_EQ(host.Capture().FindOtherThan(0), C2DRectangle(10, 10, 20, 20));
    widget.MoveBy({50, 5});
    EXPECT_EQ(host.Capture().FindOtherThan(0), C2DRectangle(60, 15, 20, 20));
    widget.SetVisible(false);
    EXPECT_EQ(host.Capture().FindOtherThan(0), C2DRectangle());

    auto deleted = std::make_unique<CLightProbe>(C2DRectangle(0, 0, 5, 5), blue);
    host.GetRoot().AddChild(*deleted);
    EXPECT_EQ(host.Capture().CountColor(blue), 5 * 5);
    // The host merely borrows this widget, so the widget must leave the tree by itself when
    // destroyed and have its area repainted.
    deleted.reset();
    EXPECT_EQ(host.Capture().CountColor(blue), 0);
}

TEST_F(LightPainting, ARequestRedrawsOnlyItsRectangle)
{
    CLightProbe elsewhere({100, 100, 10, 10});
    host.GetRoot().AddChild(elsewhere);
    Settle();
    // Settle empties the record of the fixture's widget alone.
    elsewhere.graphics.TakeDraws();

    const CEventCounter requests(widget.GetDrawer().GetRedrawEvents());
    widget.graphics.RequestRedraw({1, 2, 3, 4});
    PumpMessages();
    EXPECT_EQ(requests.GetCount(), 1);
    EXPECT_THAT(widget.graphics.TakeDraws(), ElementsAre(C2DRectangle(1, 2, 3, 4)));
    EXPECT_THAT(elsewhere.graphics.TakeDraws(), IsEmpty());
}

TEST_F(LightPainting, AChildIsAskedToDrawWhatFallsOnItOfARepaint)
{
    CLightProbe child({5, 5, 20, 20}, green);
    widget.AddChild(child);
    // Requests of the widget, and what each leaves the child to draw in its own coordinates: across its corner; in
    // two parts, which make a repaint of more than one rectangle; beside it.
    const std::vector<std::pair<std::vector<C2DRectangle>, std::vector<C2DRectangle>>> cases{
        {{{0, 0, 10, 10}}, {{0, 0, 5, 5}}},
        {{{0, 0, 8, 8}, {20, 20, 10, 10}}, {{0, 0, 20, 20}}},
        {{{30, 30, 5, 5}}, {}},
    };
    for (const auto& [requests, drawn] : cases)
    {
        Settle();
        child.graphics.TakeDraws();
        for (const C2DRectangle& request : requests)
        {
            widget.graphics.RequestRedraw(request);
        }
        PumpMessages();
        EXPECT_EQ(child.graphics.TakeDraws(), drawn);
    }
    EXPECT_EQ(host.Capture().FindColor(green), C2DRectangle(15, 15, 20, 20));
}

TEST_F(LightPainting, OnlyWhatReallyHidesAWidgetShrinksItsRequests)
{
    const C2DRectangle whole(10, 10, 40, 40);
    CLightProbe group({5, 0, 100, 100}, std::nullopt);
    CLightProbe cover({0, 0, 100, 100});
    group.AddChild(cover);
    host.GetRoot().AddChild(group);
    // The group draws nothing itself, but the cover inside it spans x from 5 to 104 and hides the
    // whole widget, so there is nothing to ask for.
    EXPECT_EQ(GetRequestedArea(), C2DRectangle());

    // The group clips its cover to x from 5 to 29, and the columns from 30 to 49 remain.
    group.SetSize({25, 100});
    EXPECT_EQ(GetRequestedArea(), C2DRectangle(30, 10, 20, 40));

    // A translucent group lets the widget show through, and a group whose cover is hidden has
    // nothing to hide it with.
    group.SetOpacity(0.5f);
    EXPECT_EQ(GetRequestedArea(), whole);
    group.SetOpacity(1.0f);
    cover.SetVisible(false);
    EXPECT_EQ(GetRequestedArea(), whole);
    cover.SetVisible(true);

    // A widget whose corner lies on the last column or row of the request still hides a band of it.
    group.SetPosition({49, 0});
    // The widget's last column is 10 + 40 - 1 = 49, exactly where the cover begins, so 39 columns
    // are left.
    EXPECT_EQ(GetRequestedArea(), C2DRectangle(10, 10, 39, 40));
    group.SetSize({100, 25});
    group.SetPosition({0, 49});
    EXPECT_EQ(GetRequestedArea(), C2DRectangle(10, 10, 40, 39));

    widget.BringToFront();
    EXPECT_EQ(GetRequestedArea(), whole);
}

TEST_F(LightPainting, AWidgetDrawsItsOwnPartBeneathChildrenThatPaintOverIt)
{
    // Two children side by side hide all of the widget, the right one inside a group that draws nothing itself.
    CLightProbe left({0, 0, 20, 40}, green);
    CLightProbe group({20, 0, 20, 40}, std::nullopt);
    CLightProbe right({0, 0, 20, 40}, blue);
    widget.AddChild(left);
    widget.AddChild(group);
    group.AddChild(right);

    Settle();
    widget.Invalidate();
    PumpMessages();
    // The widget draws its full area although no pixel of it will be seen. Children hide a widget
    // from what lies behind, but not from its own drawing.
    EXPECT_THAT(widget.graphics.TakeDraws(), ElementsAre(C2DRectangle(0, 0, 40, 40)));
    EXPECT_EQ(host.Capture().CountColor(green) + host.Capture().CountColor(blue), 40 * 40);

    // A request of the child makes the parent draw as well, but only the part beneath that child.
    left.Invalidate();
    PumpMessages();
    EXPECT_THAT(widget.graphics.TakeDraws(), ElementsAre(C2DRectangle(0, 0, 20, 40)));
    EXPECT_EQ(host.Capture().CountColor(green), 20 * 40);
}

TEST_F(LightPainting, OpacityIsRoundedToAConstantAlpha)
{
    // The alpha is the opacity times 255, rounded: 127.5 gives 128 or 0x80, 254.49 gives 254 or
    // 0xFE, and 254.745 gives 255, fully opaque. Values above 1 count as 1.
    for (const auto& [opacity, color] : {std::pair{0.5f, 0x800000u}, {0.998f, 0xFE0000u}, {0.999f, red}, {7.0f, red}})
    {
        widget.SetOpacity(opacity);
        EXPECT_EQ(host.Capture().FindColor(color), C2DRectangle(10, 10, 40, 40)) << opacity;
    }
}

TEST_F(LightPainting, ACacheIsRedrawnOnlyAfterARequestInsideItOrAResize)
{
    CLightProbe child({0, 0, 5, 5}, green);
    widget.AddChild(child);
    widget.SetCacheEnabled(true);
    Settle();

    // The root asks for a repaint, not the widget or its child, so the picture has to come from
    // the cache without a draw.
    host.GetRoot().Invalidate();
    EXPECT_EQ(host.Capture().CountColor(red), 40 * 40 - 5 * 5);
    EXPECT_THAT(widget.graphics.TakeDraws(), IsEmpty());

    // Changing the probe's colour requests nothing. The request that follows comes from a child,
    // and has to refresh the cache of its parent.
    child.graphics.color = blue;
    child.Invalidate();
    EXPECT_EQ(host.Capture().CountColor(blue), 5 * 5);
    widget.SetSize({50, 40});
    EXPECT_EQ(host.Capture().CountColor(red), 50 * 40 - 5 * 5);
}

TEST_F(LightPainting, ACacheDoesNotOutliveAChangeMadeOutOfSight)
{
    widget.SetCacheEnabled(true);
    widget.Invalidate();
    Settle();

    // A hidden window paints nothing, so the request cannot lead to a redraw now. The cache must
    // still be marked as outdated, or the old red would return with the window.
    ShowWindow(host.GetWindow().GetHandle(), SW_HIDE);
    widget.graphics.color = blue;
    widget.Invalidate();
    ShowWindow(host.GetWindow().GetHandle(), SW_SHOW);
    EXPECT_EQ(host.Capture().CountColor(blue), 40 * 40);

    // The same holds for a widget outside any host, where there is no window to pass the request
    // to.
    host.GetRoot().RemoveChild(widget);
    widget.graphics.color = green;
    widget.Invalidate();
    host.GetRoot().AddChild(widget);
    EXPECT_EQ(host.Capture().CountColor(green), 40 * 40);

    // Out of sight, what covers a widget does not cut its requests; what shows of it past the cover is new again.
    CLightProbe child({0, 0, 40, 40}, red);
    CLightProbe cover({0, 0, 40, 30}, blue);
    widget.AddChild(child);
    widget.AddChild(cover);
    Settle();
    ShowWindow(host.GetWindow().GetHandle(), SW_HIDE);
    child.graphics.color = green;
    child.Invalidate();
    ShowWindow(host.GetWindow().GetHandle(), SW_SHOW);
    const auto picture = host.Capture();
    // The cover takes the upper 30 of the 40 rows, so 10 rows of the child show its new colour.
    EXPECT_EQ(picture.CountColor(green), 40 * 10);
    EXPECT_EQ(picture.CountColor(blue), 40 * 30);
}

TEST(LightWidgetTree, TheDrawerIsHitThroughAnyChild)
{
    CLightProbe group({0, 0, 50, 50}, std::nullopt);
    CLightProbe child({10, 10, 5, 5}, red);
    // The group's own drawing refuses hits, so a hit on its drawer can come only from the child.
    // HitTest of the widget itself does not count children, and fails at the same point.
    group.graphics.hittable = false;
    group.AddChild(child);
    EXPECT_TRUE(group.GetDrawer().HitTest({12, 12}));
    EXPECT_FALSE(group.GetDrawer().HitTest({2, 2}));
    EXPECT_FALSE(group.HitTest({12, 12}));
    EXPECT_EQ(Render(group.GetDrawer()).FindColor(red), C2DRectangle(10, 10, 5, 5));
}

} // namespace

} // namespace Nuvrel::GUI
